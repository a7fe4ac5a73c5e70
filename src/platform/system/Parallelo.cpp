#include "platform/system/Parallelo.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// One call of InParallelo: its parts are taken one at a time by whoever is
// free, the calling thread included.
struct Giro {
    const std::function<void(int)> *lavoro;
    int parti;
    std::atomic<int> prossima{0};
    std::vector<std::exception_ptr> errori;
    int presenti = 0; // pool threads at work on it; under the pool's mutex

    // Does parts until none is left.
    void Lavora()
    {
        for (int p; (p = prossima.fetch_add(1)) < parti;) {
            try {
                (*lavoro)(p);
            } catch (...) {
                errori[std::size_t(p)] = std::current_exception();
            }
        }
    }
};

// Threads kept waiting for work: one started at each call would cost more
// than a short part saves (its stack is new memory, faulted in).
class Fili {
public:
    ~Fili()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_fine = true;
        }
        m_lavoro.notify_all();
        if (m_avvio.joinable())
            m_avvio.join();
        for (auto &f : m_fili)
            f.join();
    }

    // The threads are started once, by a thread of their own: the caller
    // does not wait for them.
    void Avvia(std::function<void()> avvio = {})
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_avviati)
            return;
        m_avviati = true;
        m_inizio = std::move(avvio);
        const int quanti = FiliLavoro() - 1;
        m_avvio = std::thread([this, quanti] {
            for (int i = 0; i < quanti; ++i) {
                const std::lock_guard<std::mutex> lock(m_mutex);
                if (m_fine)
                    return;
                m_fili.emplace_back([this] {
                    if (m_inizio)
                        m_inizio();
                    Attendi();
                });
            }
        });
    }

    // Each thread runs f once, when next it waits for work; the caller does
    // not wait for them.
    void OgniFilo(std::function<void()> f)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_ognuno = std::make_shared<const std::function<void()>>(std::move(f));
            ++m_turnoOgnuno;
        }
        m_lavoro.notify_all();
    }

    void Esegui(Giro &giro)
    {
        Avvia();
        bool condiviso = false;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            // A call made while another is at work does its parts alone.
            if (!m_giro) {
                m_giro = &giro;
                ++m_generazione;
                condiviso = true;
            }
        }
        if (condiviso)
            m_lavoro.notify_all();
        giro.Lavora();
        if (!condiviso)
            return;
        std::unique_lock<std::mutex> lock(m_mutex);
        // No thread joins once every part is taken; those at work finish theirs.
        m_giro = nullptr;
        m_finito.wait(lock, [&] { return giro.presenti == 0; });
    }

private:
    void Attendi()
    {
        unsigned vista = 0, vistoOgnuno = 0;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_lavoro.wait(lock, [&] {
                return m_fine || m_generazione != vista || m_turnoOgnuno != vistoOgnuno;
            });
            if (m_fine)
                return;
            if (m_turnoOgnuno != vistoOgnuno) {
                vistoOgnuno = m_turnoOgnuno;
                const std::shared_ptr<const std::function<void()>> f = m_ognuno;
                lock.unlock();
                try {
                    (*f)();
                } catch (...) {
                    // Only its own work is left undone.
                }
                lock.lock();
                continue;
            }
            vista = m_generazione;
            Giro *giro = m_giro;
            if (!giro)
                continue;
            ++giro->presenti;
            lock.unlock();
            giro->Lavora();
            lock.lock();
            if (--giro->presenti == 0)
                m_finito.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_lavoro, m_finito;
    Giro *m_giro = nullptr;
    unsigned m_generazione = 0;
    // What each thread runs once (OgniFilo), and how many times it was asked.
    std::shared_ptr<const std::function<void()>> m_ognuno;
    unsigned m_turnoOgnuno = 0;
    bool m_avviati = false;
    bool m_fine = false;
    // Run by each thread as it starts; set before the first is.
    std::function<void()> m_inizio;
    std::thread m_avvio;
    std::vector<std::thread> m_fili;
};

Fili &fili()
{
    static Fili f;
    return f;
}

} // namespace

int PartiLavoro(long long elementi, long long minimo, int massimo)
{
    const long long parti = std::min<long long>({elementi / std::max(minimo, 1LL), FiliLavoro(), massimo});
    return int(std::max(parti, 1LL));
}

int FiliLavoro() { return std::min(2 * std::max(QThread::idealThreadCount(), 1), kPartiMassime); }

void AvviaFili(std::function<void()> avvio) { fili().Avvia(std::move(avvio)); }

void InOgniFilo(std::function<void()> f) { fili().OgniFilo(std::move(f)); }

void InParallelo(int parti, const std::function<void(int)> &lavoro)
{
    if (parti <= 1) {
        lavoro(0);
        return;
    }
    Giro giro;
    giro.lavoro = &lavoro;
    giro.parti = parti;
    giro.errori.resize(std::size_t(parti));
    fili().Esegui(giro);
    for (const auto &e : giro.errori)
        if (e)
            std::rethrow_exception(e);
}

bool InDisparte(std::function<void()> f)
{
    try {
        std::thread(std::move(f)).detach();
        return true;
    } catch (const std::system_error &) {
        // What it readies is only slower to come.
        return false;
    }
}
