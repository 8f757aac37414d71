// The Qt Test classes of the windows register themselves here; main runs them one after the other.
#pragma once
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace gt {

using TestFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<TestFactory>& registry();

template <typename T> struct Register {
    Register() {
        registry().push_back([] { return std::make_unique<T>(); });
    }
};

} // namespace gt

#define ZEP_GUI_TEST(Class) static const gt::Register<Class> zep_register_##Class;
