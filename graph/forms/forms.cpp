#include "forms.h"

#include "hasen.h"
#include "senkesu.h"

namespace zg {

void bindFormCommands(GraphWindow& w) {
    bindHasenCommands(w);
    bindSenkesuCommands(w);
}

} // namespace zg
