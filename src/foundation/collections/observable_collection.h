#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/event.h"

namespace quendrix::foundation {

/// A model that tells its listeners when one of its properties changes.
class IObservableModel {
public:
    virtual ~IObservableModel() = default;

    virtual engine::Event<>& PropertyChanged() = 0;
};

/// What the observable list and dictionary share: the event, the watch on elements that are pointers to observable
/// models, and iterators that notice a change.
class ObservableCollection : public engine::Tracked {
public:
    /// Throws std::logic_error when it is used after its collection has changed, where it would otherwise dangle.
    template <class Inner>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::iter_value_t<Inner>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        Iterator() = default;
        Iterator(const ObservableCollection& owner, Inner inner)
            : _owner(&owner), _version(owner._version), _inner(inner) {}

        reference operator*() const { return *Checked(); }
        pointer operator->() const { return &*Checked(); }
        Iterator& operator++() {
            _inner = std::next(Checked());
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, std::next(*this)); }
        bool operator==(const Iterator& other) const { return _inner == other._inner; }

    private:
        Inner Checked() const {
            if (_version != _owner->_version) {
                throw std::logic_error("The collection was changed while it was being walked");
            }
            return _inner;
        }

        const ObservableCollection* _owner = nullptr;
        unsigned _version = 0;
        Inner _inner;
    };

    ObservableCollection() = default;
    /// A copy has no subscribers.
    ObservableCollection(const ObservableCollection& other) : Tracked(other) {}
    ObservableCollection& operator=(const ObservableCollection&) = delete;

    /// Raised after a change of the contents or of a watched element. Copying and reading JSON raise nothing.
    engine::Event<>& Changed() { return _changed; }

protected:
    void OnContentsChanged() {
        ++_version;
        RaiseChangedEvent();
    }

    template <class T>
    void Watch(const T& element) {
        if (IObservableModel* model = AsModel(element)) {
            model->PropertyChanged().Subscribe(this, &ObservableCollection::RaiseChangedEvent);
        }
    }

    template <class T>
    void Unwatch(const T& element) {
        if (IObservableModel* model = AsModel(element)) {
            model->PropertyChanged().Unsubscribe(this, &ObservableCollection::RaiseChangedEvent);
        }
    }

private:
    template <class T>
    static IObservableModel* AsModel([[maybe_unused]] const T& element) {
        if constexpr (requires { dynamic_cast<IObservableModel*>(&*element); }) {
            return element ? dynamic_cast<IObservableModel*>(&*element) : nullptr;
        }
        return nullptr;
    }

    void RaiseChangedEvent() { _changed.Raise(); }

    engine::Event<> _changed;
    unsigned _version = 0;
};

} // namespace quendrix::foundation
