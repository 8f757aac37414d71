#include "forms.h"

#include "gsettei.h"
#include "hasen.h"
#include "msettei.h"
#include "senkesu.h"

namespace zg {

void bindFormCommands(GraphWindow& w) {
    bindMsetteiCommands(w);
    bindGsetteiCommands(w);
    bindHasenCommands(w);
    bindSenkesuCommands(w);
}

} // namespace zg
