#include "forms.h"

#include "hasen.h"

namespace zg {

void bindFormCommands(GraphWindow& w) { bindHasenCommands(w); }

} // namespace zg
