#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/type_name.h"
#include "foundation/collections/observable_dict.h"
#include "foundation/collections/observable_list.h"
#include "stats/value_stats.h"

/// Text stats whose text is the JSON of a live object. `Get` hands out that object, and every change made through it
/// rewrites the text and marks the stat dirty. A text that cannot be read throws engine::JsonError and changes nothing.
///
/// They write JSON in the flat style but read it in the full one: the flat style passes over what it cannot convert,
/// which would turn a damaged list into an empty one without a word.
namespace quendrix::stats {

template <class Collection>
class CollectionStat : public StringStat {
public:
    using Value = Collection;

    ~CollectionStat() override { Release(); }

    const std::type_info& GetStatType() const override { return typeid(Collection); }

    /// Makes a new live collection. One that was handed out earlier is no longer the stat's.
    void Reconstruct(const std::string& value, bool syncRemote) override {
        const auto read = engine::Deserialize<Collection>(value);
        StringStat::Reconstruct(value, syncRemote);
        SetCurrent(value);
        Release();
        Hold(read);
    }

protected:
    explicit CollectionStat(const std::string& current) : StringStat({}) {
        Hold(current.empty() ? Collection() : engine::Deserialize<Collection>(current));
        SetCurrent(engine::ToFlatJson(*_collection));
    }

private:
    std::any Read() const override { return _collection; }

    /// Takes only JSON text, from which it refills the same live collection.
    bool Write(const std::any& value) override {
        const auto& text = ValidateType<std::string>(value);
        if (text == Current()) {
            return false;
        }
        const auto read = engine::Deserialize<Collection>(text);
        SetCurrent(text);
        _collection->Clear();
        for (const auto& element : read) {
            _collection->Add(element);
        }
        return MarkChanged();
    }

    void Hold(const Collection& contents) {
        _collection = std::make_shared<Collection>(contents);
        _collection->Changed().Subscribe(this, &CollectionStat::OnCollectionChanged);
    }
    void Release() { _collection->Changed().Unsubscribe(this, &CollectionStat::OnCollectionChanged); }

    /// The stat's own handlers still see the old text; the new contents are in the live collection.
    void OnCollectionChanged() {
        try {
            MarkChanged();
        } catch (...) {
            // A failing handler must not cost the player the change.
            SetCurrent(engine::ToFlatJson(*_collection));
            throw;
        }
        SetCurrent(engine::ToFlatJson(*_collection));
        // A handler may have saved the old text, which left the stat clean.
        MarkUnsaved();
    }

    std::shared_ptr<Collection> _collection;
};

template <class T>
class ListStat final : public CollectionStat<foundation::ObservableList<T>> {
public:
    /// `current` is empty, the list's JSON or, here only, a bare array such as "[0]".
    explicit ListStat(const std::string& current = {})
        : CollectionStat<foundation::ObservableList<T>>(Wrapped(current)) {}

private:
    static std::string Wrapped(const std::string& text) {
        return text.empty() || text.find("_list") != std::string::npos ? text : R"({"_list" : )" + text + "}";
    }
};

template <class Key, class T>
class DictStat final : public CollectionStat<foundation::ObservableDict<Key, T>> {
public:
    explicit DictStat(const std::string& current = {}) : CollectionStat<foundation::ObservableDict<Key, T>>(current) {}
};

/// Holds one model. `Set` takes JSON text or a `shared_ptr` to another model; an empty text gives a default model.
template <std::derived_from<foundation::IObservableModel> T>
class ObjectStat final : public StringStat {
public:
    using Value = T;

    explicit ObjectStat(const std::string& current = {}) : StringStat(current) { SetObjectModel(Parse(current)); }

    const std::type_info& GetStatType() const override { return typeid(foundation::IObservableModel); }

    void Reconstruct(const std::string& value, bool syncRemote) override {
        SetObjectModel(Parse(value));
        StringStat::Reconstruct(value, syncRemote);
        SetCurrent(value);
    }

private:
    static std::shared_ptr<T> Parse(const std::string& text) {
        auto model = std::make_shared<T>();
        if (!text.empty()) {
            engine::ReadJson(engine::Json::Parse(text), *model);
        }
        return model;
    }

    std::any Read() const override { return _objectModel; }

    bool Write(const std::any& value) override {
        if (const auto* model = std::any_cast<std::shared_ptr<T>>(&value); model != nullptr && *model) {
            return SerializeObject(*model);
        }
        if (const auto* text = std::any_cast<std::string>(&value)) {
            return ParseString(*text);
        }
        throw InvalidCastException("Cannot cast value of type " + engine::TypeName(value.type()) + " to type " +
                                   engine::TypeName(typeid(T)));
    }

    bool SerializeObject(const std::shared_ptr<T>& model) {
        bool isSame = model == _objectModel;
        if constexpr (std::equality_comparable<T>) {
            isSame = isSame || *model == *_objectModel;
        }
        if (!isSame) {
            SetObjectModel(model);
            OnPropertyChanged();
        }
        return !isSame;
    }

    bool ParseString(const std::string& text) {
        if (text == Current()) {
            return false;
        }
        Reconstruct(text, SyncRemote());
        return MarkChanged();
    }

    void SetObjectModel(std::shared_ptr<T> model) {
        if (_objectModel) {
            _objectModel->PropertyChanged().Unsubscribe(this, &ObjectStat::OnPropertyChanged);
        }
        _objectModel = std::move(model);
        _objectModel->PropertyChanged().Subscribe(this, &ObjectStat::OnPropertyChanged);
    }

    void OnPropertyChanged() {
        SetCurrent(engine::ToFlatJson(*_objectModel));
        MarkChanged();
    }

    std::shared_ptr<T> _objectModel;
};

} // namespace quendrix::stats
