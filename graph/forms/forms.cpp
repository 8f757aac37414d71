#include "forms.h"

namespace zg {

void bindFormCommands(GraphWindow& w) { (void)w; }

} // namespace zg
