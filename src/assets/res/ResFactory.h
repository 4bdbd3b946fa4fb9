#pragma once

#include <memory>

class Res;
class ResSearchKeys;

/// Makes the resources of one kind.
class IResCreator {
public:
    virtual ~IResCreator() = default;

    virtual bool Match(const ResSearchKeys& keys) const = 0;
    virtual std::shared_ptr<Res> Create(const ResSearchKeys& keys) const = 0;
};

/// Lets the first creator that accepts some keys make their resource.
struct ResFactory {
    /// None, after an error in the log, when no creator accepts them.
    static std::shared_ptr<Res> Create(const ResSearchKeys& keys);
    /// It is asked after all the others.
    static void AddResCreator(std::unique_ptr<IResCreator> creator);
};
