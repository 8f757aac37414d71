#include "forms.h"

#include "hasen.h"
#include "msettei.h"
#include "objmenu.h"
#include "senkesu.h"

namespace zg {

void bindFormCommands(GraphWindow& w) {
    bindMsetteiCommands(w);
    bindHasenCommands(w);
    bindSenkesuCommands(w);
    bindObjmenuCommands(w);
}

} // namespace zg
