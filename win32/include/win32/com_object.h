// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference count of a COM object of our own, which deletes itself on its last Release.

#include <windows.h>

namespace marbeto {

// A COM object is deleted by its own Release, never through an interface: the interfaces have no
// virtual destructor, as COM wants.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
template <class... Interfaces>
class ComObject : public Interfaces... {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

protected:
    virtual ~ComObject() = default;

private:
    LONG references_ = 1;  // the maker's
};
#pragma GCC diagnostic pop

}  // namespace marbeto
