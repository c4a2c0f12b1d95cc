#include <brulite/vmultilanghelper.h>

#include <vyn/i18n.h>

namespace brulite {

bool VMultiLangHelper::isDisableByLang()
{
    return vyn::i18n::language() != QLatin1String("zh_CN");
}

bool VMultiLangHelper::isNeedAdjustLayout()
{
    return !vyn::i18n::language().startsWith(QLatin1String("zh"));
}

} // namespace brulite
