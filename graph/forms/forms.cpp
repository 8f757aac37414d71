#include "forms.h"

#include "senkesu.h"

namespace zg {

void bindFormCommands(GraphWindow& w) { bindSenkesuCommands(w); }

} // namespace zg
