#pragma once
// The description of a form's components in stream order: our stand-in for a form resource. Each
// entry names a component class, its name, the form field that holds it, its parent control and
// the property values that differ from the class's defaults. A form applies its description with
// every component marked as loading and reading, then calls Loaded on the form and on each
// component in stream order.
//
//   static const TFormDescription description = TFormDescription()
//       .Form<TMyForm>([](TMyForm& f) { f.SetCaption("Title"); })
//       .Add(&TMyForm::Panel1, "Panel1", "", [](TPanel& p) { p.SetBounds(0, 0, 100, 50); })
//       .Add(&TMyForm::Button1, "Button1", "Panel1", [](TButton& b) { b.SetCaption("OK"); });
#include <functional>
#include <type_traits>
#include <vector>

#include "classlib/Exceptions.h"
#include "classlib/forms/Form.h"

namespace cl {

class TFormDescription {
 public:
  // The form's own property values, set before any component is made.
  template <class F>
  TFormDescription& Form(std::type_identity_t<std::function<void(F&)>> set) {
    m_formProperties = [set = std::move(set)](TCustomForm& form) { set(Cast<F>(form)); };
    return *this;
  }

  // A component of the form; parent is the name of a windowed control made before it, or empty for
  // the form itself (components that are no controls have no parent). field may be nullptr.
  template <class F, class T>
  TFormDescription& Add(T* F::*field, const String& name, const String& parent,
                        std::type_identity_t<std::function<void(T&)>> set = {}) {
    return AddEntry<T>(name, parent, std::move(set), [field](TCustomForm& form, T* component) {
      if (field) Cast<F>(form).*field = component;
    });
  }
  // A component that no form field holds.
  template <class T>
  TFormDescription& Add(const String& name, const String& parent,
                        std::type_identity_t<std::function<void(T&)>> set = {}) {
    return AddEntry<T>(name, parent, std::move(set), [](TCustomForm&, T*) {});
  }

  // Makes the components on form. A description error (unknown parent) raises EComponentError.
  void ApplyTo(TCustomForm& form) const;

 private:
  struct Entry {
    String name;
    String parent;
    std::function<TComponent*(TCustomForm&)> create;
    std::function<void(TComponent&)> set;
  };

  template <class T, class Store>
  TFormDescription& AddEntry(const String& name, const String& parent, std::function<void(T&)> set, Store store) {
    Entry entry;
    entry.name = name;
    entry.parent = parent;
    entry.create = [store](TCustomForm& form) -> TComponent* {
      T* component = NewComponent<T>(&form);
      store(form, component);
      return component;
    };
    if (set) entry.set = [set = std::move(set)](TComponent& component) { set(static_cast<T&>(component)); };
    m_entries.push_back(std::move(entry));
    return *this;
  }

  template <class F>
  static F& Cast(TCustomForm& form) {
    auto* typed = dynamic_cast<F*>(&form);
    if (!typed) throw EComponentError("A form description was applied to a form of another class");
    return *typed;
  }

  std::function<void(TCustomForm&)> m_formProperties;
  std::vector<Entry> m_entries;
};

}  // namespace cl
