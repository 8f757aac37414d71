#include "forms.h"

#include "gsettei.h"

namespace zg {

void bindFormCommands(GraphWindow& w) { bindGsetteiCommands(w); }

} // namespace zg
