/*
 * Builds small pieces of art from JSON text, binds panels to them and checks which child ends up
 * in which member. A panel gets its view first; setting the file name then runs the binding, which
 * matches the bind table against child names, fills lists row by row, gives labels their texts and
 * registers the controls. The Binding tests share one panel over one piece of art. The BindMisses
 * tests look at table entries whose child is absent, and at how these are reported, thrown or
 * logged.
 */
#include <gtest/gtest.h>

#include "kx/base/ui/BindCheck.h"
#include "kx/base/ui/BindPath.h"
#include "kx/base/ui/UIBase.h"
#include "kx/base/ui/UIBaseControl.h"
#include "kx/base/ui/UIButton.h"
#include "kx/base/ui/UITab.h"
#include "kx/base/ui/UIText.h"
#include "kx/util/DragPageUtil.h"
#include "runtime/display/TextField.h"
#include "support/ScreenFixture.h"

namespace {

using namespace kxtest;

// A list row that notes how far its own binding had got when it was registered, and how often it
// was given no data.
class Row : public UIBaseControl {
 public:
  std::shared_ptr<UIButton> btnOK = std::make_shared<UIButton>();
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  bool btnBoundAtRegister = false, txtBoundAtRegister = false;
  int emptied = 0;

  // A control has no content until it is bound, so these two flags freeze the progress at this
  // moment: btnOK comes first in the table and is bound, txtName is not yet.
  void onRegister() override {
    btnBoundAtRegister = btnOK->content() != nullptr;
    txtBoundAtRegister = txtName->content() != nullptr;
  }
  void setData(rt::Any v) override {
    if (v.isNone()) ++emptied;
    UIBaseControl::setData(std::move(v));
  }
  const BindTable& bindTable() const override {
    // Built once and shared by all rows, which is also what makes returning a reference valid. The
    // order of entries matters: registration follows the first one, and a test relies on that
    // being btnOK.
    static const BindTable t = Binds<Row>().KX_BIND(btnOK).KX_BIND(txtName);
    return t;
  }
};

// Covers the kinds of table entry: lists with and without a handler, a single control, a null
// member and a pager.
class Panel : public UIBaseControl {
 public:
  Items<Row> itemsLine;
  Items<UIButton> itemsType;
  Items<UITab> itemsTab;
  Items<UIButton> itemsIdle;  // no handler declared
  std::shared_ptr<UIText> labMoney = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtUnset;  // declared, never set
  std::unique_ptr<DragPageUtil> dragPage;
  std::vector<std::string> calls;

  // The table does not mention this handler; clicks on itemsLine rows reach it through its name,
  // the list's name plus "Handler".
  void itemsLineHandler(UIBaseControl& row) { calls.push_back("line:" + row.getMediatorName()); }
  void itemsTypeHandler(UIButton& b) { calls.push_back("type:" + b.getMediatorName()); }
  void itemsTabHandler(UIButton& b) { calls.push_back("tab:" + b.getMediatorName()); }

  const BindTable& bindTable() const override {
    static const BindTable t = Binds<Panel>()
                                   .KX_BIND(itemsLine)
                                   .KX_BIND(itemsType)
                                   .KX_BIND(itemsTab)
                                   .KX_BIND(itemsIdle)
                                   .KX_BIND(labMoney)
                                   .KX_BIND(txtUnset)
                                   .drag("dragPage", &Panel::dragPage);
    return t;
  }
};

// The tail of a row's JSON object: it supplies the children and the closing brace. labName has no
// member in Row, so it is treated as a label.
const char* kRow =
    R"("children":[{"type":"button","name":"btnOK","up":{"type":"text"}},{"type":"text","name":"txtName"},)"
    R"({"type":"text","name":"labName"}]})";

std::string panelArt() {
  std::string s;
  // Number 3 is left out so that itemsLine4 lies behind a gap.
  for (const char* n : {"itemsLine1", "itemsLine2", "itemsLine4"})
    s += std::string(R"({"type":"sprite","name":")") + n + "\"," + kRow + ",";
  for (const char* n : {"itemsType1", "itemsType2", "itemsIdle1"})
    s += std::string(R"({"type":"button","name":")") + n + R"(","up":{"type":"sprite"}},)";
  for (const char* n : {"itemsTab1", "itemsTab2", "itemsTab3"})
    s += std::string(R"({"type":"clip","name":")") + n + R"(","frames":[{},{}]},)";
  // The odd ones out: labMissing starts as "x" to show that its text is replaced, labArt has a
  // label's name but is a sprite, txtUnset has art although its member is null, and stranger
  // matches nothing.
  s += R"({"type":"text","name":"labTitle"},{"type":"text","name":"labMissing","text":"x"},)"
       R"({"type":"sprite","name":"labArt"},{"type":"text","name":"labMoney"},{"type":"text","name":"txtUnset"},)"
       R"({"type":"sprite","name":"stranger"})";
  return s;
}

class Binding : public ScreenTest {
 protected:
  Binding() : ScreenTest({.fakeLoader = true}) {}
  void SetUp() override {
    // Must come before setFileName, which is when labels look up their texts. labMissing has no
    // key here on purpose.
    AppUtil::lang->add("goods_list", "labTitle=货品清单\nlabName=名字\n");
    art = view(panelArt());
    panel = std::make_shared<Panel>();
    panel->setView(art);
    panel->setFileName("goods_list");
  }
  // Null when the child is not a text field.
  std::shared_ptr<rt::TextField> field(const char* name) {
    return std::dynamic_pointer_cast<rt::TextField>(child(art, name));
  }
  std::shared_ptr<rt::DisplayObjectContainer> art;
  std::shared_ptr<Panel> panel;
};

TEST_F(Binding, ListsRunFromOneToTheFirstGap) {
  ASSERT_EQ(panel->itemsLine.size(), 2u);  // itemsLine4 follows a gap
  EXPECT_EQ(panel->itemsLine[0]->content(), child(art, "itemsLine1"));
  EXPECT_EQ(panel->itemsLine[1]->content(), child(art, "itemsLine2"));
  EXPECT_EQ(panel->itemsType.size(), 2u);
  EXPECT_EQ(panel->itemsTab.size(), 3u);
  // Two lines, two types, three tabs, one idle button and labMoney make 9. The null txtUnset and
  // the empty pager add nothing.
  EXPECT_EQ(panel->buildingList().size(), 2u + 2 + 3 + 1 + 1);  // lists and the one set member
}

TEST_F(Binding, RowsBindTheirOwnChildrenAndRegisterMidway) {
  const auto& row = panel->itemsLine[1];
  // A row takes over its owner's file name, and that is how its labName finds a text in
  // goods_list.
  EXPECT_EQ(row->fileName(), "goods_list");
  EXPECT_TRUE(row->registered());
  // Registered right after its first member, before the rest are bound.
  EXPECT_TRUE(row->btnBoundAtRegister);
  EXPECT_FALSE(row->txtBoundAtRegister);
  EXPECT_NE(row->txtName->content(), nullptr);
  EXPECT_EQ(row->getText("labName"), "名字");
  EXPECT_GE(row->emptied, 1);  // binding shows the empty state
  EXPECT_TRUE(panel->registered());
}

TEST_F(Binding, ClicksGoToThePrefixHandler) {
  click(child(art, "itemsLine2"));
  click(child(art, "itemsType1"));
  click(child(art, "itemsIdle1"));  // no handler: nothing
  // Three clicks but two entries: the one on itemsIdle1 leaves no trace.
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"line:" + panel->itemsLine[1]->getMediatorName(),
                                                    "type:" + panel->itemsType[0]->getMediatorName()}));
}

TEST_F(Binding, TabsOfOneListFormAGroup) {
  for (int round = 0; round < 2; ++round) click(child(art, "itemsTab2"));
  EXPECT_FALSE(panel->itemsTab[0]->selected());
  EXPECT_TRUE(panel->itemsTab[1]->selected());  // a second click keeps it chosen
  EXPECT_FALSE(panel->itemsTab[2]->selected());
  // Clicking the chosen tab again leaves the selection alone but still calls the handler, so there
  // are two entries.
  EXPECT_EQ(std::count(panel->calls.begin(), panel->calls.end(), "tab:" + panel->itemsTab[1]->getMediatorName()), 2);
  click(child(art, "itemsTab3"));
  EXPECT_FALSE(panel->itemsTab[1]->selected());
  EXPECT_TRUE(panel->itemsTab[2]->selected());
}

TEST_F(Binding, LabelsTakeTheirTextsFromTheBaseNamesFile) {
  EXPECT_EQ(field("labTitle")->text(), "货品清单");
  EXPECT_FALSE(field("labTitle")->selectable());
  EXPECT_EQ(field("labMissing")->text(), "@goods_list.labMissing");  // no key: the reference itself
  // A member named like a label is bound as a member, its text left alone.
  EXPECT_EQ(panel->labMoney->content(), child(art, "labMoney"));
  EXPECT_EQ(field("labMoney")->text(), "");
  // Binding fills controls that exist and creates none for a null member, even when the art has a
  // child of that name.
  EXPECT_EQ(panel->txtUnset, nullptr);
}

TEST_F(Binding, RemovingTheOwnerRemovesWhatItBound) {
  // The names are noted first, since they are needed after the rows have been removed.
  std::vector<std::string> rows;
  for (const auto& r : panel->itemsLine) rows.push_back(r->getMediatorName());
  facade.removeMediator(panel->getMediatorName());
  for (const auto& name : rows) EXPECT_FALSE(facade.hasMediator(name)) << name;
  // A second panel on fresh art: exactly its own rows are registered.
  auto again = std::make_shared<Panel>();
  again->setView(view(panelArt()));
  again->setFileName("goods_list");
  // The new panel's rows are registered under names of their own, so the old names stay free.
  for (const auto& name : rows) EXPECT_FALSE(facade.hasMediator(name));
  EXPECT_TRUE(again->itemsLine[0]->registered());
}

TEST_F(Binding, AnOwnerThatBindsNothingStaysUnregistered) {
  auto plain = std::make_shared<UIBaseControl>();
  // The table of a bare UIBaseControl asks for nothing, so the btnOK child is ignored.
  // Registration follows the first bound member and therefore does not happen, yet the label still
  // gets its text.
  plain->setView(view(R"({"type":"sprite","name":"btnOK"},{"type":"text","name":"labTitle"})"));
  plain->setFileName("goods_list");
  EXPECT_FALSE(plain->registered());
  EXPECT_EQ(plain->getText("labTitle"), "货品清单");
}

TEST_F(Binding, RebindingReleasesTheEarlierList) {
  // Read before binding again, because that replaces the row in the list.
  auto first = panel->itemsLine[0]->getMediatorName();
  panel->setFileName("goods_list");
  EXPECT_FALSE(facade.hasMediator(first));
}

TEST_F(Binding, PathsFindMembersAndListElements) {
  struct Case {
    const char* path;
    // A list element is addressed by its number from 1, and a dot steps into that element. With
    // two rows, itemsLine0 and itemsLine3 are out of range. A bare list name, a trailing dot and
    // an empty path find nothing.
    std::shared_ptr<KXMediator> expected;
  } cases[] = {
      {"labMoney", panel->labMoney},
      {"itemsLine1", panel->itemsLine[0]},
      {"itemsLine2.btnOK", panel->itemsLine[1]->btnOK},
      {"itemsTab3", panel->itemsTab[2]},
      {"itemsLine3", nullptr},
      {"itemsLine0", nullptr},
      {"itemsLine", nullptr},
      {"itemsLine1.nothing", nullptr},
      {"itemsLine1.", nullptr},
      {"labMoney.btnOK", nullptr},
      {"", nullptr},
      {"txtUnset", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(findByPath(*panel, c.path), c.expected) << c.path;
}

// Bind entries whose child the package lacks: a misspelt member, a misspelt list, a row
// whose own art lacks a control, and the entries that are allowed to miss.
class Misspelt : public UIBaseControl {
 public:
  std::shared_ptr<UIButton> btnOk = std::make_shared<UIButton>();  // the art's child is btnOK
  std::shared_ptr<UIText> txtName = std::make_shared<UIText>();
  std::shared_ptr<UIText> txtHint = std::make_shared<UIText>();  // optional, absent
  std::shared_ptr<UIText> txtUnset;                              // not set: nothing asked
  Items<Row> itemsLin;                                           // the art's rows are itemsLine
  const BindTable& bindTable() const override {
    // optional() applies to the entry just before it, here txtHint. Names are matched by exact
    // case, so btnOk does not find btnOK.
    static const BindTable t =
        Binds<Misspelt>().KX_BIND(btnOk).KX_BIND(txtName).KX_BIND(txtHint).optional().KX_BIND(txtUnset).KX_BIND(
            itemsLin);
    return t;
  }
};

class RowWithHint : public Row {
 public:
  std::shared_ptr<UIText> txtHint = std::make_shared<UIText>();
  const BindTable& bindTable() const override {
    // Starts from a copy of the row's own table and adds one entry, so btnOK and txtName are bound
    // as before. The rows in panelArt have no txtHint.
    static const BindTable t = Binds<RowWithHint>(Row::bindTable()).KX_BIND(txtHint);
    return t;
  }
};

class HintList : public UIBaseControl {
 public:
  Items<RowWithHint> itemsLine;
  const BindTable& bindTable() const override {
    static const BindTable t = Binds<HintList>().KX_BIND(itemsLine);
    return t;
  }
};

class GoodsScreen : public UIBase {
 public:
  GoodsScreen() : UIBase("goods_list", "UIGoodsList") {}
  std::shared_ptr<UIText> txtTitel = std::make_shared<UIText>();
  const BindTable& bindTable() const override {
    // The base table brings in the entries common to screens, among them the close button.
    static const BindTable t = Binds<GoodsScreen>(UIBase::baseTable()).KX_BIND(txtTitel);
    return t;
  }
};

const char* kMisspeltArt =
    R"({"type":"button","name":"btnOK","up":{"type":"sprite"}},{"type":"text","name":"txtName"},)"
    R"({"type":"sprite","name":"itemsLine1"})";

class BindMisses : public Binding {
 protected:
  void TearDown() override {
    // Clears the handler even when a test has stopped early, so that no later binding calls into a
    // vector that is gone.
    BindCheck::setHandler({});
    Binding::TearDown();
  }
  // Binds the owner with a handler in place and returns the misses. With a handler set, a miss is
  // reported and the binding goes on, so one run yields them all.
  std::vector<BindMiss> collect(const std::shared_ptr<UIBaseControl>& owner, const std::string& art) {
    std::vector<BindMiss> misses;
    BindCheck::setHandler([&misses](const BindMiss& m) { misses.push_back(m); });
    owner->setView(view(art));
    owner->setFileName("goods_list");
    // The handler refers to the local vector and must be gone before the function returns.
    BindCheck::setHandler({});
    return misses;
  }
};

TEST_F(BindMisses, EveryEntryWithoutItsChildIsReportedByName) {
  auto misses = collect(std::make_shared<Misspelt>(), kMisspeltArt);
  std::vector<std::string> names;
  names.reserve(misses.size());
  for (const auto& m : misses) names.push_back(m.control);
  // Sorted so that the order of the reports does not matter. txtHint is missing as it may be
  // optional, and txtUnset asks for nothing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"btnOk", "itemsLin"}));
  for (const auto& m : misses) {
    EXPECT_EQ(m.fileName, "goods_list");
    EXPECT_NE(m.owner.find("Misspelt"), std::string::npos) << m.owner;
  }
}

TEST_F(BindMisses, ARowMissingAControlIsReportedForEachRow) {
  auto misses = collect(std::make_shared<HintList>(), panelArt());
  // One report for each bound row. itemsLine4 lies behind the gap, is not bound and so reports
  // nothing, and the owner named is the row, not the list.
  ASSERT_EQ(misses.size(), 2u);  // itemsLine1 and itemsLine2
  for (const auto& m : misses) {
    EXPECT_EQ(m.control, "txtHint");
    EXPECT_NE(m.owner.find("RowWithHint"), std::string::npos) << m.owner;
  }
}

TEST_F(BindMisses, StrictBindingThrowsNamingTheControlAndTheScreen) {
  BindCheck::Scoped strict(BindCheck::Mode::Throw);
  GoodsScreen screen;
  VOUtil::BoundList bound;
  auto art = view(R"({"type":"text","name":"txtTitle"})");
  try {
    // The builder is called directly with the screen's own file name; in Throw mode the first miss
    // leaves it as a BindError.
    VOUtil::builder(art, screen, bound, screen.fileName);
    FAIL() << "a misspelt entry binds silently";
  } catch (const BindError& e) {
    EXPECT_EQ(e.miss().control, "txtTitel");
    const std::string what = e.what();
    EXPECT_NE(what.find("\"txtTitel\""), std::string::npos) << what;
    EXPECT_NE(what.find("UIGoodsList"), std::string::npos) << what;
    EXPECT_NE(what.find("goods_list"), std::string::npos) << what;
  }
  // Spelt right, the package without a close button binds: btnClose3 may be absent.
  auto right = view(R"({"type":"text","name":"txtTitel"})");
  EXPECT_NO_THROW(VOUtil::builder(right, screen, bound, screen.fileName));
}

TEST_F(BindMisses, ReleaseBindingLogsTheMissAndBindsTheRest) {
  BindCheck::Scoped release(BindCheck::Mode::Log);
  std::vector<std::string> lines;
  // The text is copied into a string because a string_view does not own it. The sink refers to the
  // local vector, so it is taken out again before the checks.
  AppUtil::logSink = [&lines](std::string_view line) { lines.emplace_back(line); };
  auto owner = std::make_shared<Misspelt>();
  owner->setView(view(kMisspeltArt));
  owner->setFileName("goods_list");
  AppUtil::logSink = nullptr;
  // btnOk stands before txtName in the table, so a bound txtName shows that the binding went on
  // after the miss.
  EXPECT_NE(owner->txtName->content(), nullptr);
  const auto logged = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("\"btnOk\"") != std::string::npos && l.find("goods_list") != std::string::npos;
  });
  EXPECT_EQ(logged, 1);
}

TEST_F(Binding, ADragListStandsForItsFirstShownRow) {
  EXPECT_EQ(findByPath(*panel, "dragPage"), nullptr);  // no pager made yet
  // The pager works on the panel's own rows, so a path through it leads to the same objects as
  // itemsLine1.
  panel->dragPage = std::make_unique<DragPageUtil>(*panel, panel->itemsLine);
  rt::Value one = rt::Value::array({rt::Value("a")});
  panel->dragPage->update(one);
  EXPECT_EQ(findByPath(*panel, "dragPage"), panel->itemsLine[0]);
  EXPECT_EQ(findByPath(*panel, "dragPage.btnOK"), panel->itemsLine[0]->btnOK);
  // With no data no row is shown, and the path finds nothing although the row objects still exist.
  panel->dragPage->update(rt::Value::array());
  EXPECT_EQ(findByPath(*panel, "dragPage.btnOK"), nullptr);
}

}  // namespace
