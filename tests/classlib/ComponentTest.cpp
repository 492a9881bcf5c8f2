/*
 * Checks how components own, name, announce and free one another, and what the run-time class
 * information answers. The probe classes write their creation, notifications and destruction into
 * a log shared by the components of a test, so comparing the log checks the order of events as
 * well as their number. Tests clear the log after the set-up to keep just the events in question.
 * The log is declared before the components, since their destructors still write to it.
 */
#include <vector>

#include <gtest/gtest.h>

#include "classlib/Component.h"
#include "classlib/Exceptions.h"

using namespace cl;

namespace {

using Log = std::vector<String>;

// Writes what happens to it into a shared log.
class TProbe : public TComponent {
  CL_CLASS(TProbe, TComponent)
 public:
  // The base constructor joins the owner before the body sets the name, so the owner and siblings
  // hear of a component without a name.
  TProbe(TComponent* owner, Log& log, const String& name) : TComponent(owner), m_log(log) {
    SetName(name);
    m_log.push_back(name + " created");
  }
  // Runs before the base destructor, so the name is still there and the line comes ahead of those
  // of the components this one owns.
  ~TProbe() override { m_log.push_back(Name() + " destroyed" + (HasState(csDestroying) ? " (destroying)" : "")); }
  void AfterConstruction() override {
    m_log.push_back(Name() + " after construction");
    // The line is logged before the throw, so a refused component still shows that it got this
    // far.
    if (failAfterConstruction) throw EInvalidOperation("refused");
  }
  void Loaded() override {
    TComponent::Loaded();
    m_log.push_back(Name() + " loaded");
  }
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    // Notices about the probe itself are left out, which keeps the expected logs to what others
    // are told.
    if (component != this) m_log.push_back(Name() + (operation == opInsert ? " +" : " -") + component->Name());
  }

  // Shared by all probes, so a test that sets it has to clear it again before the next component
  // is made.
  static inline bool failAfterConstruction = false;

 protected:
  Log& Journal() { return m_log; }

 private:
  Log& m_log;
};

// Adds nothing but one more step of ancestry for the run-time class test.
class TSpecialProbe : public TProbe {
  CL_CLASS(TSpecialProbe, TProbe)
 public:
  using TProbe::TProbe;
};

// A probe that also notes the going of the components it hears of.
class TListener : public TProbe {
  CL_CLASS(TListener, TProbe)
 public:
  using TProbe::TProbe;
  void BeforeComponentDestruction(TComponent* component) override {
    TProbe::BeforeComponentDestruction(component);
    Journal().push_back(Name() + " hears " + component->Name() + " go" +
                        (component->HasState(csDestroying) ? " (destroying)" : ""));
  }
};

// C belongs to A and not to the form, so the form counts two components. When the form goes, B is
// freed before A, and C follows as A's own component.
TEST(Component, OwnerFreesItsComponentsLastFirst) {
  Log log;
  auto form = MakeComponent<TProbe>(log, "Form");
  auto* a = NewComponent<TProbe>(form.get(), log, "A");
  auto* b = NewComponent<TProbe>(form.get(), log, "B");
  auto* c = NewComponent<TProbe>(a, log, "C");
  EXPECT_EQ(form->ComponentCount(), 2);
  EXPECT_EQ(form->Components(1), b);
  EXPECT_EQ(b->ComponentIndex(), 1);
  EXPECT_EQ(c->Owner(), a);
  // The search ignores case: the component is named with a capital letter.
  EXPECT_EQ(form->FindComponent("b"), b);
  EXPECT_EQ(form->FindComponent("C"), nullptr);  // only directly owned components
  log.clear();
  form.reset();
  EXPECT_EQ(log, (Log{"Form destroyed (destroying)", "B destroyed (destroying)", "A destroyed (destroying)",
                      "C destroyed (destroying)"}));
}

TEST(Component, NewComponentsAreAnnouncedToOwnerAndSiblings) {
  Log log;
  auto form = MakeComponent<TProbe>(log, "Form");
  NewComponent<TProbe>(form.get(), log, "A");
  log.clear();
  NewComponent<TProbe>(form.get(), log, "B");
  // The name is set in B's constructor, after the announcement: the new one is still nameless.
  EXPECT_EQ(log, (Log{"A +", "Form +", "B created", "B after construction"}));
}

TEST(Component, FreeingOneComponentTellsOwnerAndSiblings) {
  Log log;
  auto form = MakeComponent<TProbe>(log, "Form");
  auto* a = NewComponent<TProbe>(form.get(), log, "A");
  NewComponent<TProbe>(form.get(), log, "B");
  log.clear();
  // The returned pointer owns the component, so dropping it destroys A at once. The notices come
  // first, while A still has its name.
  form->RemoveComponent(a);  // the result is dropped: A is freed
  EXPECT_EQ(log, (Log{"B -A", "Form -A", "A destroyed (destroying)"}));
  EXPECT_EQ(form->ComponentCount(), 1);
  EXPECT_EQ(form->RemoveComponent(a), nullptr);
}

TEST(Component, RemovedComponentCanMoveToAnotherOwner) {
  Log log;
  auto first = MakeComponent<TProbe>(log, "First");
  auto second = MakeComponent<TProbe>(log, "Second");
  auto* item = NewComponent<TProbe>(first.get(), log, "Item");
  log.clear();
  // Ownership passes straight from one call to the other, so the component is not destroyed
  // between the two owners.
  second->InsertComponent(first->RemoveComponent(item));
  EXPECT_EQ(item->Owner(), second.get());
  EXPECT_EQ(first->ComponentCount(), 0);
  // Unlike a new component, this one already has its name when the second owner hears of it.
  EXPECT_EQ(log, (Log{"First -Item", "Second +Item"}));
  first.reset();
  log.clear();
  second.reset();
  EXPECT_EQ(log, (Log{"Second destroyed (destroying)", "Item destroyed (destroying)"}));
}

// The user and the components it watches have different owners, so without a request it would hear
// nothing of their going.
TEST(Component, FreeNotificationLinksComponentsOfDifferentOwners) {
  Log log;
  auto formA = MakeComponent<TProbe>(log, "FormA");
  auto formB = MakeComponent<TProbe>(log, "FormB");
  auto* user = NewComponent<TProbe>(formA.get(), log, "User");
  auto* used = NewComponent<TProbe>(formB.get(), log, "Used");
  auto* other = NewComponent<TProbe>(formB.get(), log, "Other");
  used->FreeNotification(user);
  other->FreeNotification(user);
  // This withdraws the request, which is why the log has no line telling the user about Other.
  other->RemoveFreeNotification(user);
  log.clear();
  formB->RemoveComponent(other);
  formB->RemoveComponent(used);
  // The user is told after the probe's destructor has logged its line, so this notice comes from
  // the base destructor. Siblings and owner are told earlier, on the removal.
  EXPECT_EQ(log, (Log{"Used -Other", "FormB -Other", "Other destroyed (destroying)", "FormB -Used",
                      "Used destroyed (destroying)", "User -Used"}));
  log.clear();
  formA.reset();
  // Used has already gone, and the user's own going must leave no trace of it.
  EXPECT_EQ(log, (Log{"FormA destroyed (destroying)", "User destroyed (destroying)"}));
}

// A form that goes does not tell the siblings about each component it frees. The one that asked is
// told, and its line stands before the destruction of Last.
TEST(Component, OwnerAnnouncesOnlyComponentsThatAskedForFreeNotification) {
  for (const bool asked : {false, true}) {
    SCOPED_TRACE(asked);
    Log log;
    auto form = MakeComponent<TProbe>(log, "Form");
    auto* first = NewComponent<TProbe>(form.get(), log, "First");
    auto* last = NewComponent<TProbe>(form.get(), log, "Last");
    if (asked) last->FreeNotification(first);
    log.clear();
    form.reset();
    const Log expected =
        asked ? Log{"Form destroyed (destroying)", "First -Last", "Last destroyed (destroying)",
                    "First destroyed (destroying)"}
              : Log{"Form destroyed (destroying)", "Last destroyed (destroying)", "First destroyed (destroying)"};
    EXPECT_EQ(log, expected);
  }
}

// A component that goes tells the components it owns, the last first and deeper ones too, and those
// that asked for its free notification, each once, after its BeforeDestruction and before any of its
// destructors.
TEST(Component, AGoingComponentIsAnnouncedWhileStillWhole) {
  Log log;
  auto form = MakeComponent<TProbe>(log, "Form");
  auto elsewhere = MakeComponent<TProbe>(log, "Elsewhere");
  auto* first = NewComponent<TListener>(form.get(), log, "First");
  auto* last = NewComponent<TListener>(form.get(), log, "Last");
  // Owned by Last, so it stands two levels below the form and shows that the announcement goes
  // deeper than the direct components.
  NewComponent<TListener>(last, log, "Deeper");
  auto* watcher = NewComponent<TListener>(elsewhere.get(), log, "Watcher");
  auto* quitter = NewComponent<TListener>(elsewhere.get(), log, "Quitter");
  watcher->FreeNotification(form.get());
  quitter->FreeNotification(form.get());
  first->FreeNotification(form.get());  // owned as well: told once
  quitter->RemoveFreeNotification(form.get());
  log.clear();
  // The log falls into three parts. Everyone concerned hears of the form while it is whole, then
  // the form's destructor logs and the two that asked get their removal notice. After that Last is
  // freed, which announces itself to Deeper in the same way.
  form.reset();
  // Quitter no longer asks.
  EXPECT_EQ(
      log, (Log{"Last hears Form go (destroying)", "Deeper hears Form go (destroying)",
                "First hears Form go (destroying)", "Watcher hears Form go (destroying)", "Form destroyed (destroying)",
                "First -Form", "Watcher -Form", "Deeper hears Last go (destroying)", "Last destroyed (destroying)",
                "Deeper destroyed (destroying)", "First destroyed (destroying)"}));
}

TEST(Component, NamesAreIdentifiersUniqueWithinTheOwner) {
  Log log;
  auto form = MakeComponent<TProbe>(log, "Form");
  auto* a = NewComponent<TProbe>(form.get(), log, "Button1");
  auto* b = NewComponent<TProbe>(form.get(), log, "");
  struct NameCase {
    const char* name;
    const char* error;  // nullptr: accepted
  };
  // The cases run in order on the same component, so a refused name comes after an accepted one.
  // BUTTON1 clashes with the sibling Button1 because names are compared without regard to case.
  const NameCase cases[] = {
      {"_x9", nullptr},
      {"9x", "'9x' is not a valid component name"},
      {"a b", "'a b' is not a valid component name"},
      {"BUTTON1", "A component named BUTTON1 already exists"},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      b->SetName(c.name);
      // Reached only when the name was accepted, so a case that expects an error fails here.
      EXPECT_EQ(c.error, nullptr);
      EXPECT_EQ(b->Name(), c.name);
    } catch (const EComponentError& e) {
      ASSERT_NE(c.error, nullptr);
      EXPECT_EQ(e.Message(), c.error);
    }
  }
  // The check for duplicates must leave out the component itself, or it could not change the case
  // of its own name.
  a->SetName("button1");  // a new case of its own name
  EXPECT_EQ(a->Name(), "button1");
}

TEST(Component, ComponentsIndexIsChecked) {
  Log log;
  auto form = MakeComponent<TProbe>(log, "Form");
  // The exception is caught by hand because its message is checked too, with the index in it. FAIL
  // covers the case where nothing is thrown.
  try {
    form->Components(0);
    FAIL() << "no exception";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (0)");
  }
}

TEST(Component, FailedAfterConstructionFreesTheComponent) {
  Log log;
  auto form = MakeComponent<TProbe>(log, "Form");
  // Set after the form has been made, so that only the new component is refused.
  TProbe::failAfterConstruction = true;
  EXPECT_THROW(NewComponent<TProbe>(form.get(), log, "Bad"), EInvalidOperation);
  TProbe::failAfterConstruction = false;
  // The component had already joined the form when it was refused, so it must be taken out again
  // as well as destroyed.
  EXPECT_EQ(form->ComponentCount(), 0);
  EXPECT_EQ(log.back(), "Bad destroyed (destroying)");
}

TEST(Component, LoadingAndDesigningStates) {
  Log log;
  auto form = MakeComponent<TProbe>(log, "Form");
  auto* a = NewComponent<TProbe>(form.get(), log, "A");
  // Loading sets both states, and Loaded ends both.
  a->Loading();
  EXPECT_TRUE(a->HasState(csLoading));
  EXPECT_TRUE(a->HasState(csReading));
  a->Loaded();
  EXPECT_FALSE(a->HasState(csLoading | csReading));
  EXPECT_EQ(log.back(), "A loaded");

  // The state passes from the owner to the components it already has, and clearing it reaches
  // those that joined later.
  form->SetDesigning(true);
  EXPECT_TRUE(a->HasState(csDesigning));
  auto* b = NewComponent<TProbe>(form.get(), log, "B");
  EXPECT_TRUE(b->HasState(csDesigning));  // a component joining a designed owner is designed too
  form->SetDesigning(false);
  EXPECT_FALSE(b->HasState(csDesigning));
}

TEST(RunTimeClass, NamesAndAncestry) {
  Log log;
  auto probe = MakeComponent<TSpecialProbe>(log, "P");
  // Seen through a reference to the root class, so the answers must come from the object's real
  // class.
  const TObject& object = *probe;
  EXPECT_EQ(object.ClassName(), "TSpecialProbe");
  EXPECT_TRUE(object.ClassNameIs("tspecialprobe"));
  // Comparing addresses works because a class has a single record, which its descendants point to
  // as their parent.
  EXPECT_EQ(object.ClassParent(), &TProbe::StaticClass());
  EXPECT_TRUE(object.InheritsFrom(TComponent::StaticClass()));
  EXPECT_TRUE(object.InheritsFrom("TPersistent"));
  // ClassNameIs ignores case, whereas asking for an ancestor by name needs the exact spelling.
  EXPECT_FALSE(object.InheritsFrom("tpersistent"));
  EXPECT_FALSE(object.InheritsFrom(Exception::StaticClass()));
  EXPECT_EQ(TObject::StaticClass().Parent, nullptr);
}

}  // namespace
