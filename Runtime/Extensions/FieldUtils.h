#pragma once
// Names a field of a record as a value (its name and where it lives), and reads such a field into the
// entry that remote configuration keeps as a field's default. Write `VORN_FIELD(DataModel, AdsTime)`;
// naming something that is not a data member of the record does not compile.

#include <string>
#include <string_view>
#include <typeindex>

namespace Vorn::Extensions {

/// One field of `Owner`, of declared type `T`.
template <class Owner, class T>
struct FieldAccessor {
  std::string_view name;
  T Owner::*member;
};

/// Where GetFieldName reads the current value of an `Owner` field when no record is given. The game
/// state's holder provides `static const Owner& Get()` in a specialization.
template <class Owner>
struct FieldSource;

/// A field's name, current value and declared type.
template <class T>
struct FieldDefault {
  std::string fieldName;
  T value;
  std::type_index fieldType;
};

struct FieldUtils {
  FieldUtils() = delete;

  /// The field's name, its value in `source` and its type.
  template <class Owner, class T>
  static FieldDefault<T> GetFieldName(const FieldAccessor<Owner, T>& field, const Owner& source) {
    return FieldDefault<T>{std::string(field.name), source.*field.member, std::type_index(typeid(T))};
  }

  /// The same, reading from the record FieldSource<Owner> gives.
  template <class Owner, class T>
  static FieldDefault<T> GetFieldName(const FieldAccessor<Owner, T>& field) {
    return GetFieldName(field, FieldSource<Owner>::Get());
  }
};

}  // namespace Vorn::Extensions

/// The accessor of `Owner::field`.
#define VORN_FIELD(Owner, field) \
  (::Vorn::Extensions::FieldAccessor<Owner, decltype(Owner::field)>{#field, &Owner::field})
