#include "forms.h"

#include "msettei.h"

namespace zg {

void bindFormCommands(GraphWindow& w) { bindMsetteiCommands(w); }

} // namespace zg
