#pragma once

#include <memory>
#include <string>

#include "app/framework/SingleTon.h"
#include "data/config/Properties.h"
#include "data/config/Tables.h"

/// Loads the tables at start-up and answers from them.
class ConfigManager : public SingleTon<ConfigManager> {
public:
    /// None until Init has succeeded.
    std::unique_ptr<const cfg::Tables> tab;

    /// The instance's `tab`, as in `ConfigManager::Tab().ItemConfig[id]`. Throws while there is none.
    static const cfg::Tables& Tab();

    /// Throws when a table is missing or broken.
    void Init();
    /// The text asset of that name, parsed.
    static cfg::Document Loader(const std::string& file);

    /// In the build's language, placeholders unfilled. An absent id logs an error and gives "".
    std::string GetLanguageValue(int languageID) const;
    /// Sets a text widget to the string of the build's language.
    template <class Text>
    void ChangeLanguage(Text& text, const std::string& ChineseStr, const std::string& EnglishStr) const {
        text.SetText(IsChinese() ? ChineseStr : EnglishStr);
    }
    /// An absent id logs an error and gives -1.
    int GetCommonValue(int commonId) const;

    // Fresh stats from table rows. An absent row throws std::out_of_range.
    OreProperty GetOreProperty(int id) const;
    AIProperty GetAIProperty(int id) const;
    PlayerProperty GetPlayerProperty() const;
    WeaponProperty GetWeapon(int id) const;

private:
    static bool IsChinese();
};
