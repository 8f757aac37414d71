#include "forms.h"

#include "hasen.h"
#include "info.h"
#include "kankyou.h"
#include "msettei.h"
#include "picgrid.h"
#include "senkesu.h"

namespace zg {

void bindFormCommands(GraphWindow& w) {
    bindMsetteiCommands(w);
    bindHasenCommands(w);
    bindSenkesuCommands(w);
    bindPicgridCommands(w);
    bindKankyouCommands(w);
    bindInfoCommands(w);
}

} // namespace zg
