/*
 * Exercises LanguageSetup and the InterfaceText table on a headless scene: which language gets
 * chosen, which texts and button images are rewritten, and what has to stay as it was. Most cases
 * build a LanguageScene for a given device language, fill the set-up's lists while its object is
 * inactive, then call Wake and read the widgets back. The lists have to be filled before Wake,
 * since waking is what applies them. The last case goes through LanguageSetup::Create instead,
 * where a forced language can override the device.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/language/InterfaceText.h"
#include "flow/language/LanguageSetup.h"
#include "platform/headless/HeadlessHarness.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace pawpath;
using namespace pawpath::platform;

namespace {

// A language set-up made asleep, given its lists, then woken as the scene
// wakes it, on a device that reports `systemLanguage`.
struct LanguageScene {
    explicit LanguageScene(std::string systemLanguage, bool testVN = false) {
        h.application.systemLanguage = std::move(systemLanguage);
        holder = &h.scene.CreateObject("LanguageSetup");
        // Deactivated before the component is added, so that it does not wake at once with testVN
        // unset and both lists still empty.
        holder->SetActive(false);
        setup = &holder->AddComponent<LanguageSetup>();
        setup->testVN = testVN;
    }
    Text& NewText(const std::string& name, int fontSize = 30) {
        Text& t = h.scene.CreateObject(name).AddComponent<Text>();
        t.fontSize = fontSize;
        return t;
    }
    RectTransform& NewRect(const std::string& name) {
        return h.scene.CreateObject(name).AddComponent<RectTransform>();
    }
    void Wake() { holder->SetActive(true); }

    // Holds the scene that holder, setup and the references from NewText and NewRect point into,
    // so none of them may be used after the LanguageScene is gone.
    HeadlessHarness h;
    GameObject* holder = nullptr;
    LanguageSetup* setup = nullptr;
};

}  // namespace

TEST(LanguageSetup, VietnameseWhenTheDeviceSaysSoOrWhenForced) {
    // Case and the separator do not matter, but "vi" must be the whole language part: "vie" begins
    // with the same letters and still counts as not Vietnamese. testVN wins even over an empty
    // device language.
    const struct {
        const char* system;
        bool testVN;
        bool vietnamese;
    } cases[] = {
        {"vi", false, true},  {"VI", false, true},   {"vi_VN", false, true}, {"vi-VN", false, true},
        {"en", false, false}, {"", false, false},    {"vie", false, false},  {"v", false, false},
        {"en", true, true},   {"", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("system '") + c.system + "'" + (c.testVN ? " forced" : ""));
        LanguageScene s(c.system, c.testVN);
        s.Wake();
        EXPECT_EQ(s.setup->IsVietnamese(), c.vietnamese);
        EXPECT_EQ(s.setup->levelConver, c.vietnamese ? "Cấp độ" : "Level");
    }
}

TEST(LanguageSetup, EveryListedTextSwitchesAndOnlyInVietnamese) {
    for (const bool vietnamese : {false, true}) {
        SCOPED_TRACE(vietnamese ? "vi" : "en");
        LanguageScene s(vietnamese ? "vi" : "en");
        std::vector<Text*> shown;
        // Half the texts are entered before the set-up wakes, as the scene
        // builds them; the rest after, as a screen built later would.
        const auto all = InterfaceText::All();
        // Rounds down: of five entries, two are entered before waking and three after.
        const std::size_t half = all.size() / 2;
        for (std::size_t k = 0; k < all.size(); ++k) {
            if (k == half) s.Wake();
            Text& t = s.NewText(std::string(all[k].name));
            ASSERT_TRUE(s.setup->Show(all[k].name, t));
            shown.push_back(&t);
        }
        // Read only once the loop is over, because the first half is entered before Wake and gets
        // its language no earlier than that.
        for (std::size_t k = 0; k < all.size(); ++k) {
            EXPECT_EQ(shown[k]->text, vietnamese ? all[k].vnText : all[k].text) << all[k].name;
        }
    }
}

TEST(InterfaceText, EveryEntryHasANameAndBothLanguages) {
    std::vector<std::string_view> names;
    for (const InterfaceText& t : InterfaceText::All()) {
        EXPECT_FALSE(t.text.empty()) << t.name;
        EXPECT_FALSE(t.vnText.empty()) << t.name;
        // Compares each name with those already read, so a duplicate is reported at its second
        // appearance.
        EXPECT_EQ(std::count(names.begin(), names.end(), t.name), 0) << "twice: " << t.name;
        names.push_back(t.name);
    }
    EXPECT_EQ(InterfaceText::Find("no such text"), nullptr);
    Text unchanged;
    unchanged.text = "kept";
    // Never woken here: an unknown name is refused by Show even while the set-up sleeps.
    LanguageScene s("vi");
    EXPECT_FALSE(s.setup->Show("no such text", unchanged));
    EXPECT_EQ(unchanged.text, "kept");
}

TEST(LanguageSetup, FontSizeOfZeroKeepsEachTextsSize) {
    LanguageScene s("vi");
    Text& a = s.NewText("a", 30);
    Text& b = s.NewText("b", 20);
    Text& c = s.NewText("c", 30);
    // The null between the two texts must be passed over without ending the list, or b would keep
    // its old text. Size 0 leaves a at 30 and b at 20.
    s.setup->listLanguage.push_back({"kept", {&a, nullptr, &b}, "Giữ cỡ", 0});
    s.setup->listLanguage.push_back({"resized", {&c}, "Đổi cỡ", 24});
    s.Wake();
    EXPECT_EQ(a.text, "Giữ cỡ");
    EXPECT_EQ(b.text, "Giữ cỡ");
    EXPECT_EQ(a.fontSize, 30);
    EXPECT_EQ(b.fontSize, 20);
    EXPECT_EQ(c.text, "Đổi cỡ");
    EXPECT_EQ(c.fontSize, 24);
}

// The two image lists pair up by index; a scene whose lists differ in length
// or hold gaps resizes the pairs it has and passes over the rest.
TEST(LanguageSetup, ButtonImagesResizeByPairsSkippingGaps) {
    LanguageScene s("vi");
    RectTransform& b0 = s.NewRect("b0");
    RectTransform& b1 = s.NewRect("b1");
    RectTransform& b2 = s.NewRect("b2");
    RectTransform& in0 = s.NewRect("in0");
    RectTransform& in2 = s.NewRect("in2");
    RectTransform& c0 = s.NewRect("c0");
    RectTransform& c1 = s.NewRect("c1");
    RectTransform& cin0 = s.NewRect("cin0");
    RectTransform& din0 = s.NewRect("din0");
    RectTransform& din1 = s.NewRect("din1");
    // Slot 1 has a button but a null inner image; b1 is still resized to 300 by 90.
    buttonUpdate gaps{"gaps", {&b0, &b1, &b2}, {&in0, nullptr, &in2}, {300, 90}, {120, 40}};
    // Here c1 has no slot at all in the shorter inner list, so index 1 is no pair and c1 keeps its
    // size.
    buttonUpdate fewerInside{"fewer inside", {&c0, &c1}, {&cin0}, {250, 80}, {60, 20}};
    buttonUpdate fewerButtons{"fewer buttons", {nullptr}, {&din0, &din1}, {1, 1}, {8, 6}};
    s.setup->listbuttonUpdate = {gaps, fewerInside, fewerButtons};
    // One copy serves both c1 and din1, as NewRect makes them alike.
    const Vector2 untouched = c1.sizeDelta;
    s.Wake();
    for (RectTransform* b : {&b0, &b1, &b2}) EXPECT_EQ(b->sizeDelta, (Vector2{300, 90})) << b->GetGameObject().name;
    for (RectTransform* in : {&in0, &in2}) {
        EXPECT_EQ(in->sizeDelta, (Vector2{120, 40}));
        // An inner image is placed at half its new width and minus half its new height: 120 by 40
        // gives (60, -20).
        EXPECT_EQ(in->anchoredPosition, (Vector2{60, -20}));
    }
    EXPECT_EQ(c0.sizeDelta, (Vector2{250, 80}));
    EXPECT_EQ(cin0.anchoredPosition, (Vector2{30, -10}));
    EXPECT_EQ(c1.sizeDelta, untouched);
    EXPECT_EQ(din0.anchoredPosition, (Vector2{4, -3}));  // a missing button does not cost its inner image
    EXPECT_EQ(din1.sizeDelta, untouched);
}

TEST(LanguageSetup, DefaultLanguageLeavesEverythingAsTheSceneHasIt) {
    LanguageScene s("en");
    Text& t = s.NewText("t", 30);
    t.text = "Paused";
    RectTransform& b = s.NewRect("b");
    b.sizeDelta = {10, 10};
    s.setup->listLanguage.push_back({"pause", {&t}, "Tạm dừng", 40});
    // The same rect stands as button and as inner image, so a resize through either list would
    // show as 99.
    s.setup->listbuttonUpdate.push_back({"b", {&b}, {&b}, {99, 99}, {99, 99}});
    s.Wake();
    EXPECT_EQ(t.text, "Paused");
    EXPECT_EQ(t.fontSize, 30);
    EXPECT_EQ(b.sizeDelta, (Vector2{10, 10}));
}

TEST(LanguageSetup, TheCommandLinesChoiceWinsOverTheDevice) {
    const struct {
        const char* device;
        const char* forced;
        bool vietnamese;
    } cases[] = {{"vi", "", true}, {"en", "", false}, {"en", "vi", true}, {"vi", "en", false}};
    for (const auto& c : cases) {
        HeadlessHarness h;
        h.application.systemLanguage = c.device;
        // Read with no separate wake, so Create must return a set-up that has already chosen. An
        // empty forced language leaves the choice to the device.
        const LanguageSetup& setup = LanguageSetup::Create(h.scene, c.forced);
        EXPECT_EQ(setup.IsVietnamese(), c.vietnamese) << c.device << " forced '" << c.forced << "'";
        EXPECT_EQ(setup.levelConver, c.vietnamese ? "Cấp độ" : "Level");
    }
}
