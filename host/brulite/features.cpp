/*
 * Answers feature queries from a bit mask in the host's profile, to which a separate switch can
 * add one bit.
 */
#include <brulite/features.h>

#include <vyn/profile.h>

bool brulite::isSupported(quint64 feature)
{
    // With base 0 the prefix decides: "0x80" is read as 128, "80" as eighty. Text that is no
    // number gives 0, hence no features.
    constexpr int BaseByPrefix = 0;
    const vyn::Profile &profile = vyn::Profile::instance();
    quint64 features = profile.option(QStringLiteral("product/features"))
                           .toString()
                           .toULongLong(nullptr, BaseByPrefix);
    if (profile.option(QStringLiteral("product/docCenter")).toBool())
        features |= DocCenterFeature;
    return (features & feature) != 0;
}
