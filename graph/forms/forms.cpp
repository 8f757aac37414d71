#include "forms.h"

#include "clpdata.h"
#include "hasen.h"
#include "msettei.h"
#include "senkesu.h"

namespace zg {

void bindFormCommands(GraphWindow& w) {
    bindMsetteiCommands(w);
    bindHasenCommands(w);
    bindSenkesuCommands(w);
    bindClpdataCommands(w);
}

} // namespace zg
