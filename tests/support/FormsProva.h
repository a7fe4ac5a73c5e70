#pragma once
// The start-up of a test that does not link the shell: FormsEnv creates the
// forms the test names, in the order given, each into its global, and sets
// no shell hook.
#include <type_traits>
#include <vector>

struct FormProva {
    void (*crea)();
    void (*distruggi)();
};

// A form of the list: a plain construction builds it whole.
template <auto *G> constexpr FormProva Form()
{
    using F = std::remove_pointer_t<std::remove_reference_t<decltype(*G)>>;
    return {[] { *G = new F; },
            [] {
                delete *G;
                *G = nullptr;
            }};
}

// Defined once in each such test: its forms, in creation order.
extern const std::vector<FormProva> kFormsProva;
