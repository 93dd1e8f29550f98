#pragma once

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "support/TestDatabase.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

// Mutation fuzzing of the readers of outside input: a fixed seed, real
// sample inputs bent by small edits (bytes changed, digits changed, pieces
// cut, repeated or spliced from another sample, lines swapped or repeated,
// tokens that break numbers, markup and encodings), each fed to the real
// reader. A reader may accept the input or refuse it with a message; a
// crash, a hang, an exception let out or a unit of work left half-written
// is a fault. A failing input is kept in the test's "fuzz-falhas" folder.
//
// The suite runs a short pass (a few seconds in all); the bench
// (bench/FuzzLeitoresBench.cpp) runs the same cases longer by setting
// ERP_FUZZ_ESCALA, ERP_FUZZ_SEMENTE changes the seed and ERP_FUZZ_FALHAS
// names a folder that keeps the failing inputs.
namespace fuzz {

inline int escala()
{
    const int e = qEnvironmentVariableIntValue("ERP_FUZZ_ESCALA");
    return e > 0 ? e : 1;
}

inline unsigned semente()
{
    bool ok = false;
    const unsigned s = qEnvironmentVariable("ERP_FUZZ_SEMENTE").toUInt(&ok);
    return ok ? s : 183u;
}

// The inputs a case runs: its short count, times the scale.
inline int iteracoes(int curtas) { return curtas * escala(); }

class Mutador {
public:
    explicit Mutador(unsigned base) : rng_(semente() * 7919u + base) {}

    int ate(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    // One to four edits of `origem`; `outras` lend pieces to splice.
    QByteArray muta(const QByteArray& origem, const std::vector<QByteArray>& outras = {})
    {
        QByteArray b = origem;
        const int edicoes = 1 + ate(4);
        for (int i = 0; i < edicoes; ++i)
            edita(b, outras);
        return b;
    }

private:
    static const std::vector<QByteArray>& tokens()
    {
        static const std::vector<QByteArray> t{
            "0", "-", "-1", " ", "9999999999999999999999999999", "99999999999999", "000000", "310299", "999999",
            "1e308", "NaN", ",", ".", "..", "\0", "\xff", "\xc3", "\xc3\xa7", "\xef\xbb\xbf", "\r", "\n", "\r\n",
            "<", ">", "&", "&amp;", "&#0;", "&#xFFFF;", "]]>", "<![CDATA[", "<!--", "<!DOCTYPE x [<!ENTITY a \"aaaa\">]>",
            "<a>", "</a>", "\"", "'", "{", "}", "[", "]", ":", "null", "true", "[[[[[[[[", "{\"a\":", "%", "%s%n",
            "R$", "R$1.234,56", "31/02/2024", "00/00/0000", "\t",
        };
        return t;
    }

    void edita(QByteArray& b, const std::vector<QByteArray>& outras)
    {
        const int n = static_cast<int>(b.size());
        switch (ate(10)) {
        case 0:  // a byte changed
            if (n > 0)
                b[ate(n)] = static_cast<char>(ate(256));
            break;
        case 1:  // a digit changed into another digit (the file keeps its shape)
        case 2: {
            for (int tentativa = 0; tentativa < 16 && n > 0; ++tentativa) {
                const int p = ate(n);
                if (b[p] >= '0' && b[p] <= '9') {
                    b[p] = static_cast<char>('0' + ate(10));
                    break;
                }
            }
            break;
        }
        case 3:  // a piece cut out
            if (n > 0)
                b.remove(ate(n), 1 + ate(std::min(n, 64)));
            break;
        case 4:  // a piece repeated in place (deeper nesting, longer fields)
            if (n > 0) {
                const int p = ate(n);
                const QByteArray pedaco = b.mid(p, 1 + ate(256));
                b.insert(p, pedaco.repeated(1 + ate(8)));
            }
            break;
        case 5:  // a token put in
            b.insert(ate(n + 1), tokens()[static_cast<size_t>(ate(static_cast<int>(tokens().size())))]);
            break;
        case 6:  // cut short
            if (n > 0)
                b.truncate(ate(n));
            break;
        case 7:  // a piece of another sample spliced in
            if (!outras.empty()) {
                const QByteArray& o = outras[static_cast<size_t>(ate(static_cast<int>(outras.size())))];
                if (!o.isEmpty())
                    b.insert(ate(n + 1), o.mid(ate(static_cast<int>(o.size())), 1 + ate(512)));
            }
            break;
        case 8: {  // two lines swapped, or one line repeated
            QList<QByteArray> linhas = b.split('\n');
            if (linhas.size() > 1) {
                const int i = ate(static_cast<int>(linhas.size()));
                const int j = ate(static_cast<int>(linhas.size()));
                if (ate(2) == 0)
                    linhas.swapItemsAt(i, j);
                else
                    for (int k = ate(20); k >= 0; --k)
                        linhas.insert(i, linhas[i]);
                b = linhas.join('\n');
            }
            break;
        }
        default:  // a run of one character changed into blanks or zeros
            if (n > 0) {
                const int p = ate(n);
                const int l = std::min(n - p, 1 + ate(16));
                b.replace(p, l, QByteArray(l, ate(2) == 0 ? ' ' : '0'));
            }
            break;
        }
    }

    std::mt19937 rng_;
};

// A watch over each input: an input the reader has not finished after the
// limit is a hang, and the program stops naming the kept input (a test
// framework cannot end a hung call otherwise).
class Vigia {
public:
    explicit Vigia(int segundos = 60) : limite_(segundos)
    {
        thread_ = std::thread([this] {
            std::unique_lock<std::mutex> l(m_);
            while (!fim_) {
                if (ativo_ && std::chrono::steady_clock::now() - inicio_ > std::chrono::seconds(limite_)) {
                    std::fprintf(stderr, "HANG: the reader %s ran over %d s on the input kept in %s\n", nome_.c_str(), limite_,
                                 arquivo_.c_str());
                    std::fflush(stderr);
                    std::abort();
                }
                cv_.wait_for(l, std::chrono::milliseconds(200));
            }
        });
    }
    ~Vigia()
    {
        {
            std::lock_guard<std::mutex> l(m_);
            fim_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    void comeca(const std::string& nome, const std::string& arquivo)
    {
        std::lock_guard<std::mutex> l(m_);
        nome_ = nome;
        arquivo_ = arquivo;
        inicio_ = std::chrono::steady_clock::now();
        ativo_ = true;
    }
    void termina()
    {
        std::lock_guard<std::mutex> l(m_);
        ativo_ = false;
    }

private:
    int limite_;
    std::mutex m_;
    std::condition_variable cv_;
    std::thread thread_;
    bool fim_ = false, ativo_ = false;
    std::chrono::steady_clock::time_point inicio_;
    std::string nome_, arquivo_;
};

// Where an input under test is kept while it runs (and stays when it
// fails).
inline QString guardaEntrada(const QString& leitor, int i, const QByteArray& dados)
{
    static const QString pasta = QDir(testsupport::workFolder(QStringLiteral("fuzz-falhas"))).absolutePath();
    QDir().mkpath(pasta);
    const QString caminho = QDir(pasta).filePath(QStringLiteral("%1-%2.bin").arg(leitor).arg(i));
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(dados);
    return caminho;
}

// How one input ended.
enum class Fim { Aceito, Recusado };

// Runs `leitor` on `dados`: a refusal (SilentAbort after a message, or
// `recusa` set by the case) is a sound end; anything else thrown, or a
// refusal that told the user nothing, fails the test naming the input.
// Returns the end, or nothing on a fault.
inline std::optional<Fim> roda(Vigia& vigia, const QString& nome, int i, const QByteArray& dados,
                               const std::function<Fim()>& leitor)
{
    const QString guardado = guardaEntrada(nome, i, dados);
    const auto falhas = [] {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        int n = 0;
        for (int k = 0; t && k < t->result()->total_part_count(); ++k)
            n += t->result()->GetTestPartResult(k).failed() ? 1 : 0;
        return n;
    };
    const int falhasAntes = falhas();
    platform::ui::Script::clearShown();
    // A reader may ask (continue with a declaration of another importer?):
    // a question gets its safe answer, as when nobody can be asked.
    platform::ui::Script::setUnexpectedHandler([](const QString&) {});
    vigia.comeca(nome.toStdString(), guardado.toStdString());
    QElapsedTimer t;
    t.start();
    std::optional<Fim> fim;
    try {
        fim = leitor();
    } catch (const platform::SilentAbort&) {
        if (platform::ui::Script::shown().empty() || platform::ui::Script::shown().back().text.trimmed().isEmpty())
            ADD_FAILURE() << nome.toStdString() << ": refused without a message, input " << guardado.toStdString();
        else
            fim = Fim::Recusado;
    } catch (const std::exception& e) {
        ADD_FAILURE() << nome.toStdString() << ": exception let out (" << e.what() << "), input " << guardado.toStdString();
    } catch (...) {
        ADD_FAILURE() << nome.toStdString() << ": unknown exception let out, input " << guardado.toStdString();
    }
    vigia.termina();
    platform::ui::Script::setUnexpectedHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    // A few seconds for one small input is a reader that loops.
    EXPECT_LT(t.elapsed(), testsupport::timeAllowance(5000)) << nome.toStdString() << ": slow on input " << guardado.toStdString();
    if (fim && falhas() == falhasAntes) {
        QFile::remove(guardado);
    } else if (const QString fora = qEnvironmentVariable("ERP_FUZZ_FALHAS"); !fora.isEmpty()) {
        // The bench's failing inputs outlive the run's work folder.
        QDir().mkpath(fora);
        QFile::copy(guardado, QDir(fora).filePath(QFileInfo(guardado).fileName()));
    }
    return fim;
}

inline QByteArray leArquivo(const QString& caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

}  // namespace fuzz
