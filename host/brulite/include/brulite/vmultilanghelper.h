#pragma once

namespace brulite {

// What the interface language asks of the programs.
class VMultiLangHelper final
{
public:
    // The cloud's fixed Chinese folder names are to be shown translated.
    static bool isDisableByLang();

    // Texts may be wider than the room that the design gives them.
    static bool isNeedAdjustLayout();
};

} // namespace brulite
