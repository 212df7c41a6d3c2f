/*
 * Checks the text table together with its language choice and the labels bound to it. The area is
 * a static of the dictionary, taken from the stored preference or else from the system language
 * when the table is docked, and SetArea() changes it and stores its code. Bound labels are written
 * when the file comes in and again when the area changes. The fixture overrides the system
 * language, and fake labels log their writes to a shared list, so the tests can check not just the
 * texts but also how often and in which order they were set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/tables/TablesFixture.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SystemLanguage.h"

using namespace KV;

namespace {

// Shared by the labels of a test: each SetText() appends the label's name, so the list shows order
// and count of writes. It lives at file scope and is therefore emptied in SetUp().
std::vector<std::string> writes;

// One fake for both label interfaces. The base decides which Bind() and UnBind() apply, which
// matters because plain and rich labels are refreshed as separate groups.
template <typename Base>
struct Label : Base {
    // Sets the text directly and not through SetText(), so an authored text does not show up as a
    // write.
    explicit Label(std::string n, std::string t = {}) : name(std::move(n)), text(std::move(t)) {}
    void SetText(const std::string& value) override {
        text = value;
        writes.push_back(name);
    }
    std::string name;
    std::string text;
};
using Plain = Label<ITextLabel>;
using Rich = Label<IRichTextLabel>;

class LanguageTest : public testing_support::TablesTest {
protected:
    // The system language is fixed to English here, before a test docks the table, because the
    // area is worked out at docking. Without this the results would depend on the machine. In the
    // data, the second record has an empty Japanese cell on purpose.
    void SetUp() override {
        TablesTest::SetUp();
        writes.clear();
        Write("Language.json", R"({"Data": [
            {"ID": 940001, "CS": "加载中", "CH": "載入中", "EN": "Loading", "JP": "読み込み中"},
            {"ID": 900095, "CS": "确定", "CH": "確定", "EN": "OK", "JP": ""}]})");
        engine::SystemLocale::SetOverride(engine::SystemLanguage::English);
    }
    // The override is global and would reach into later tests, so it is lifted before the base
    // fixture cleans up.
    void TearDown() override {
        engine::SystemLocale::SetOverride(std::nullopt);
        TablesTest::TearDown();
    }
    // Reads the stored code of the language. These codes are not the column names of the file:
    // simplified Chinese is stored as "CN" but read from the column "CS".
    static std::string Pref() { return engine::PreferenceStore::Device().GetString("Language"); }
    static void SetPref(const std::string& code) { engine::PreferenceStore::Device().SetString("Language", code); }
    LanguageVODictionary& Language() { return Singleton<LanguageVODictionary>::Dock(); }
};

// Three outcomes look alike but differ: before the load the text is empty, an empty cell also
// gives an empty text, and a missing text gives a message with the ID and the area name. The area
// None has no column, so even a known ID ends in that message.
TEST_F(LanguageTest, TextsComeFromTheColumnOfTheCurrentArea) {
    auto& language = Language();
    EXPECT_EQ(language.GetLanguageByTextID(940001), "");  // not loaded yet
    Settle();
    const std::pair<LanguageArea, const char*> areas[] = {{LanguageArea::SimpleChinese, "加载中"},
                                                          {LanguageArea::TraditionalChinese, "載入中"},
                                                          {LanguageArea::English, "Loading"},
                                                          {LanguageArea::Japanese, "読み込み中"},
                                                          {LanguageArea::None, "无ID为940001，区域是None的语言文本"}};
    for (const auto& [area, text] : areas) {
        language.SetArea(area);
        EXPECT_EQ(language.GetLanguageByTextID(940001), text) << LanguageAreaName(area);
    }
    language.SetArea(LanguageArea::Japanese);
    EXPECT_EQ(language.GetLanguageByTextID(900095), "");  // an empty cell is an empty text

    language.SetArea(LanguageArea::English);
    engine::log::Capture log;
    EXPECT_EQ(language.GetLanguageByTextID(5), "无ID为5，区域是English的语言文本");
    // Asked a second time on purpose: the caller gets the message again, but the log must mention
    // the ID once, so that a text requested over and over does not flood it.
    EXPECT_EQ(language.GetLanguageByTextID(5), "无ID为5，区域是English的语言文本");
    EXPECT_EQ(log.Count("no text with id 5"), 1);
}

// A known stored code wins over the system language: "JP" on an English system stays Japanese.
// With nothing usable stored, the system language decides, and English serves for languages
// without a column. The code finally chosen is stored in each case.
TEST_F(LanguageTest, TheAreaComesFromThePreferenceOrTheSystemLanguage) {
    struct Case {
        const char* stored;  // nullptr: none stored
        engine::SystemLanguage system;
        LanguageArea area;
        const char* storedAfter;
    };
    const Case cases[] = {
        {nullptr, engine::SystemLanguage::ChineseTraditional, LanguageArea::TraditionalChinese, "CH"},
        {nullptr, engine::SystemLanguage::Other, LanguageArea::English, "EN"},  // a French device
        {nullptr, engine::SystemLanguage::Chinese, LanguageArea::SimpleChinese, "CN"},
        {nullptr, engine::SystemLanguage::Unknown, LanguageArea::English, "EN"},
        {"", engine::SystemLanguage::Japanese, LanguageArea::Japanese, "JP"},
        {"JP", engine::SystemLanguage::English, LanguageArea::Japanese, "JP"},
        {"CN", engine::SystemLanguage::Japanese, LanguageArea::SimpleChinese, "CN"},
        // An unknown code falls back to the system language and is replaced.
        {"fr", engine::SystemLanguage::ChineseSimplified, LanguageArea::SimpleChinese, "CN"},
        {"xx", engine::SystemLanguage::Other, LanguageArea::English, "EN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.stored ? c.stored : "(none)") << " / " << int(c.system));
        // The preference and the system language must both be in place before Language() docks the
        // table, since the area is decided there. No frame needs to run, so the result does not
        // depend on the text file being loaded.
        Restart();
        engine::PreferenceStore::Device().DeleteAll();
        if (c.stored) SetPref(c.stored);
        engine::SystemLocale::SetOverride(c.system);
        Language();
        EXPECT_EQ(LanguageVODictionary::Area, c.area);
        EXPECT_EQ(Pref(), c.storedAfter);
    }
}

// Follows the bindings through their whole life: bound before the load, filled by it, refreshed on
// a change of area, left alone when the area stays the same, unbound, and rewritten by a reload.
// Each stage builds on the texts and the area left by the one before, so the steps cannot be
// reordered.
TEST_F(LanguageTest, BoundLabelsAreFilledOnLoadAndRefreshedOnAChangeOfArea) {
    auto& language = Language();
    Plain title("title", "authored");
    Plain missing("missing", "authored");
    Rich tip("tip");
    // The rich label is bound first, yet the plain one is expected first in the list of writes, so
    // the order of binding does not decide.
    language.Bind(&tip, 900095);
    language.Bind(&title, 940001);
    language.Bind(&title, 940001);  // once per id
    // No text has ID 123. A bound label keeps its authored text in that case and does not receive
    // the message that GetLanguageByTextID() would return.
    language.Bind(&missing, 123);
    EXPECT_EQ(title.text, "authored");
    Settle();
    EXPECT_EQ(title.text, "Loading");
    EXPECT_EQ(tip.text, "OK");
    EXPECT_EQ(missing.text, "authored");
    EXPECT_EQ(writes, (std::vector<std::string>{"title", "tip"}));  // plain labels first

    writes.clear();
    language.SetArea(LanguageArea::TraditionalChinese);
    EXPECT_EQ(title.text, "載入中");
    EXPECT_EQ(tip.text, "確定");
    EXPECT_EQ(Pref(), "CH");
    // Two writes for three bound labels: the one with the unknown ID is skipped again, and the
    // title bound twice is written once.
    EXPECT_EQ(writes.size(), 2u);

    // The same area again: the preference is written again, no label is touched.
    SetPref("JP");
    writes.clear();
    language.SetArea(LanguageArea::TraditionalChinese);
    EXPECT_EQ(Pref(), "CH");
    EXPECT_TRUE(writes.empty());

    // A label bound once the table is loaded is filled at once; an unbound one is left alone.
    Plain late("late");
    language.Bind(&late, 940001);
    EXPECT_EQ(late.text, "載入中");
    // The rich label was "確定" when it was unbound and keeps that text through the change to
    // English, while the labels still bound follow.
    language.UnBind(&tip, 900095);
    language.SetArea(LanguageArea::English);
    EXPECT_EQ(late.text, "Loading");
    EXPECT_EQ(tip.text, "確定");

    // The language page's reload: the area is read back from the preference and
    // every label is written again once the file is in.
    SetPref("JP");
    language.OnInit();
    EXPECT_EQ(LanguageVODictionary::Area, LanguageArea::Japanese);
    EXPECT_TRUE(language.IsLoad());  // the old texts serve until the new ones are in
    // The area is already Japanese, but the title stays English until the reloaded file arrives.
    // Resetting the area alone does not touch the labels.
    EXPECT_EQ(title.text, "Loading");
    Settle();
    EXPECT_EQ(title.text, "読み込み中");
    // The labels are locals bound by address, so they are taken out before they go out of scope.
    // The rich one was already unbound above.
    language.UnBind(&title, 940001);
    language.UnBind(&late, 940001);
    language.UnBind(&missing, 123);
}

} // namespace
