#pragma once

#include <QtGlobal>

#include <vector>

/// Gives a class that the application object owns its `getInstance`.
template <class T>
class Living {
public:
    /// The instance that was made last and is still alive.
    [[nodiscard]] static T &getInstance()
    {
        Q_ASSERT(!_instances.empty());
        return static_cast<T &>(*_instances.back());
    }

protected:
    Living() { _instances.push_back(this); }
    ~Living() { std::erase(_instances, this); }
    Q_DISABLE_COPY_MOVE(Living)

private:
    static inline std::vector<Living *> _instances;
};
