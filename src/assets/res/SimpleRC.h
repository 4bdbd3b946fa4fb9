/*
 * Counts an object's holders by hand, from zero. The Release that brings the count back to zero
 * calls OnZeroRef, which does nothing unless a subclass overrides it.
 */
#pragma once

/// Counts those who hold an object.
class SimpleRC {
public:
    virtual ~SimpleRC() = default;

    int RefCount() const { return refCount_; }
    void Retain() { ++refCount_; }
    void Release() {
        if (--refCount_ == 0) OnZeroRef();
    }

protected:
    virtual void OnZeroRef() {}
    void ResetRefCount() { refCount_ = 0; }

private:
    int refCount_ = 0;
};
