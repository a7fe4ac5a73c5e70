#pragma once
// A form heavy enough to hold the event loop for long is built in steps: the
// start-up runs one step per turn while the user types into the login, a
// plain construction runs them all at once. Steps run in the order added.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// Asks a form's constructor to build its first step only.
struct APassi {};

class Passi {
public:
    void Aggiungi(std::function<void()> passo) { m_passi.push_back(std::move(passo)); }
    // Runs the next step; true while more are left.
    bool Prossimo()
    {
        if (m_fatti < m_passi.size()) {
            m_passi[m_fatti]();
            ++m_fatti;
        }
        if (m_fatti < m_passi.size())
            return true;
        m_passi.clear();
        m_fatti = 0;
        return false;
    }
    void Completa()
    {
        while (Prossimo()) {
        }
    }

private:
    std::vector<std::function<void()>> m_passi;
    std::size_t m_fatti = 0;
};
