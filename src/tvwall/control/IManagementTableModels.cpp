/*
 * Lets the model registry ask for table models before a maker is installed; it then gets null for
 * any id.
 */
#include "tvwall/control/IManagementTableModels.h"

#include "foundation/CNotInstalledNotice.h"
#include "tvwall/LogCategory.h"

namespace {

// Makes no model.
class CNoManagementTableModels : public IManagementTableModels {
public:
    QAbstractItemModel* MakeTableModel(int) override
    {
        // The result is a pointer, so the notice is raised separately and null returned.
        m_notice.Warn();
        return nullptr;
    }

private:
    Korvane::CNotInstalledNotice m_notice{&lcTvwall, "IManagementTableModels"};
};

}  // namespace

Korvane::CUpwardPort<IManagementTableModels>& IManagementTableModels::Port()
{
    return Korvane::CUpwardPort<IManagementTableModels>::WithDefault<CNoManagementTableModels>();
}
