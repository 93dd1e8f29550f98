#include "ConferenciaRTC.h"

#include <QXmlStreamReader>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace conferencia {

// Named, not anonymous: the unity build joins this unit with the other readers.
namespace regrasrtc {

// The document as a tree of elements with their text (namespaces dropped).
struct No {
    QString nome, texto;
    std::map<QString, QString> atributos;
    std::vector<std::unique_ptr<No>> filhos;

    const No* filho(const QString& n) const
    {
        for (const auto& f : filhos)
            if (f->nome == n)
                return f.get();
        return nullptr;
    }
    // "a/b/c": the first match at each step.
    const No* em(const QString& caminho) const
    {
        const No* n = this;
        for (const QString& parte : caminho.split(QLatin1Char('/'))) {
            n = n ? n->filho(parte) : nullptr;
            if (!n)
                return nullptr;
        }
        return n;
    }
    std::vector<const No*> todos(const QString& n) const
    {
        std::vector<const No*> r;
        for (const auto& f : filhos)
            if (f->nome == n)
                r.push_back(f.get());
        return r;
    }
    // The first element of that name anywhere below.
    const No* abaixo(const QString& n) const
    {
        for (const auto& f : filhos) {
            if (f->nome == n)
                return f.get();
            if (const No* a = f->abaixo(n))
                return a;
        }
        return nullptr;
    }
};

std::unique_ptr<No> le(const QByteArray& xml, QString& erro)
{
    QXmlStreamReader r(xml);
    auto raiz = std::make_unique<No>();
    std::vector<No*> pilha{raiz.get()};
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            auto n = std::make_unique<No>();
            n->nome = r.name().toString();
            for (const auto& a : r.attributes())
                n->atributos[a.name().toString()] = a.value().toString();
            No* p = n.get();
            pilha.back()->filhos.push_back(std::move(n));
            pilha.push_back(p);
        } else if (r.isEndElement()) {
            pilha.pop_back();
        } else if (r.isCharacters() && !r.isWhitespace()) {
            pilha.back()->texto += r.text().toString();
        }
    }
    if (r.hasError())
        erro = QStringLiteral("the XML does not parse: ") + r.errorString();
    return raiz;
}

// Values as the layout writes them (a point, up to four places).
long double valor(const No* n, const QString& caminho)
{
    const No* v = n ? n->em(caminho) : nullptr;
    return v ? v->texto.trimmed().toDouble() : 0.0L;
}
long long centavos(long double v) { return std::llround(v * 100.0L); }
long long decimos4(long double v) { return std::llround(v * 10000.0L); }
QString dinheiro(long double v) { return QString::number(double(centavos(v)) / 100.0, 'f', 2); }
// "Aceitar uma tolerância de 0,01 a mais ou a menos."
bool tolera(long double a, long double b) { return std::llabs(centavos(a) - centavos(b)) <= 1; }

// The one child of a choice group (ICMS00, ICMS10, ... under ICMS).
const No* escolha(const No* n)
{
    return n && !n->filhos.empty() ? n->filhos.front().get() : nullptr;
}

// The published table of the IBS/CBS situation codes: which groups the
// code asks for (1), forbids (0). Codes left out are not checked.
struct IndicadoresCST {
    bool gIBSCBS, gRed, gDif;
};
const std::map<QString, IndicadoresCST>& tabelaCST()
{
    static const std::map<QString, IndicadoresCST> t{
        {QStringLiteral("000"), {true, false, false}}, {QStringLiteral("200"), {true, true, false}},
        {QStringLiteral("410"), {false, false, false}}, {QStringLiteral("510"), {true, false, true}},
        {QStringLiteral("515"), {true, true, true}},    {QStringLiteral("550"), {true, false, false}},
        {QStringLiteral("620"), {false, false, false}}, {QStringLiteral("800"), {false, false, false}},
        {QStringLiteral("810"), {false, false, false}}, {QStringLiteral("811"), {false, false, false}},
        {QStringLiteral("830"), {true, false, false}}};
    return t;
}

// One of the three spheres of an item's gIBSCBS.
struct Esfera {
    const char* grupo;
    const char* aliquota;
    const char* valor;
    const char* regraDif;   // vDif = vBC x rate x pDif
    const char* regraEfet;  // pAliqEfet = p x (1 - pRedAliq)
    const char* regraValor; // value = vBC x rate - vDif - vDevTrib
    const char* regraGrupoDif;
    const char* regraGrupoRed;
};
const Esfera kEsferas[] = {
    {"gIBSUF", "pIBSUF", "vIBSUF", "UB23-10", "UB28-10", "UB35-10", "UB22", "UB26"},
    {"gIBSMun", "pIBSMun", "vIBSMun", "UB42-10", "UB47-10", "UB54-10", "UB40", "UB45"},
    {"gCBS", "pCBS", "vCBS", "UB61-10", "UB66-10", "UB67-10", "UB59", "UB64"},
};

QString s(const char* c) { return QString::fromLatin1(c); }

QStringList confereNFe(const No& nfe)
{
    QStringList falhas;
    const No* inf = nfe.filho(QStringLiteral("infNFe"));
    if (!inf)
        return {QStringLiteral("no infNFe in the NF-e")};
    const int ano = inf->em(QStringLiteral("ide/dhEmi")) ? inf->em(QStringLiteral("ide/dhEmi"))->texto.left(4).toInt() : 0;
    // VB01-10, exception 1: in 2025 and 2026 IBS, CBS and IS stay out of the item value.
    const bool somaTributosNovos = ano >= 2027;

    long double somaBC = 0, somaVItem = 0, somaIBS = 0;
    std::map<QString, long double> somas;  // "gIBSUF/vDif" etc.
    bool algumIBSCBS = false, todosComVItem = true;
    for (const No* det : inf->todos(QStringLiteral("det"))) {
        const auto nItem = det->atributos.find(QStringLiteral("nItem"));
        const QString item = QStringLiteral("item ") + (nItem != det->atributos.end() ? nItem->second : QStringLiteral("?"));
        auto falha = [&](const QString& regra, const QString& texto) {
            falhas << item + QStringLiteral(", ") + regra + QStringLiteral(": ") + texto;
        };
        const No* prod = det->filho(QStringLiteral("prod"));
        const No* imp = det->filho(QStringLiteral("imposto"));
        const No* icms = escolha(imp ? imp->filho(QStringLiteral("ICMS")) : nullptr);
        const long double vProd = valor(prod, QStringLiteral("vProd")), vDesc = valor(prod, QStringLiteral("vDesc")),
                          vFrete = valor(prod, QStringLiteral("vFrete")), vSeg = valor(prod, QStringLiteral("vSeg")),
                          vOutro = valor(prod, QStringLiteral("vOutro"));
        const long double vICMS = valor(icms, QStringLiteral("vICMS")), vFCP = valor(icms, QStringLiteral("vFCP")),
                          vICMSMono = valor(icms, QStringLiteral("vICMSMono")),
                          vICMSST = valor(icms, QStringLiteral("vICMSST")), vFCPST = valor(icms, QStringLiteral("vFCPST")),
                          vICMSMonoReten = valor(icms, QStringLiteral("vICMSMonoReten"));
        const bool deduzDeson = icms && icms->em(QStringLiteral("indDeduzDeson"))
                                && icms->em(QStringLiteral("indDeduzDeson"))->texto.trimmed() == QLatin1String("1");
        const long double vICMSDeson = deduzDeson ? valor(icms, QStringLiteral("vICMSDeson")) : 0;
        const long double vICMSUFDest = valor(imp, QStringLiteral("ICMSUFDest/vICMSUFDest")),
                          vFCPUFDest = valor(imp, QStringLiteral("ICMSUFDest/vFCPUFDest"));
        const long double vPIS = valor(escolha(imp ? imp->filho(QStringLiteral("PIS")) : nullptr), QStringLiteral("vPIS")),
                          vCOFINS = valor(escolha(imp ? imp->filho(QStringLiteral("COFINS")) : nullptr), QStringLiteral("vCOFINS"));
        auto somaST = [&](const char* grupo, const char* campo, const char* ind) -> long double {
            const No* g = imp ? imp->filho(s(grupo)) : nullptr;
            return g && g->filho(s(ind)) && g->filho(s(ind))->texto.trimmed() == QLatin1String("1") ? valor(g, s(campo)) : 0;
        };
        const long double vPISST = somaST("PISST", "vPIS", "indSomaPISST"),
                          vCOFINSST = somaST("COFINSST", "vCOFINS", "indSomaCOFINSST");
        const long double vIPI = valor(imp, QStringLiteral("IPI/IPITrib/vIPI")), vII = valor(imp, QStringLiteral("II/vII")),
                          vISSQN = valor(imp, QStringLiteral("ISSQN/vISSQN")), vIS = valor(imp, QStringLiteral("IS/vIS")),
                          vIPIDevol = valor(det, QStringLiteral("impostoDevol/IPI/vIPIDevol"));

        const No* ibscbs = imp ? imp->filho(QStringLiteral("IBSCBS")) : nullptr;
        const No* g = ibscbs ? ibscbs->filho(QStringLiteral("gIBSCBS")) : nullptr;
        long double vIBSItem = 0, vCBSItem = 0, monoIBS = 0, monoCBS = 0;
        if (ibscbs) {
            algumIBSCBS = true;
            const QString cst = ibscbs->filho(QStringLiteral("CST")) ? ibscbs->filho(QStringLiteral("CST"))->texto.trimmed() : QString();
            const auto ind = tabelaCST().find(cst);
            if (ind != tabelaCST().end()) {
                if (ind->second.gIBSCBS && !g)
                    falha(QStringLiteral("UB13-35"), QStringLiteral("CST %1 asks for gIBSCBS, which is missing").arg(cst));
                if (!ind->second.gIBSCBS && g)
                    falha(QStringLiteral("UB13-30"), QStringLiteral("CST %1 forbids gIBSCBS, which is written").arg(cst));
            }
            if (const No* mono = ibscbs->filho(QStringLiteral("gIBSCBSMono"))) {
                monoIBS = valor(mono, QStringLiteral("vTotIBSMonoItem"));
                monoCBS = valor(mono, QStringLiteral("vTotCBSMonoItem"));
                for (const char* c : {"vIBSMono", "vCBSMono", "vIBSMonoReten", "vCBSMonoReten", "vIBSMonoRet", "vCBSMonoRet"})
                    if (const No* v = mono->abaixo(s(c)))
                        somas[QStringLiteral("gMono/") + s(c)] += v->texto.toDouble();
            }
            if (const No* est = ibscbs->filho(QStringLiteral("gEstornoCred"))) {
                somas[QStringLiteral("gEstornoCred/vIBSEstCred")] += valor(est, QStringLiteral("vIBSEstCred"));
                somas[QStringLiteral("gEstornoCred/vCBSEstCred")] += valor(est, QStringLiteral("vCBSEstCred"));
            }
            if (g) {
                const long double vBC = valor(g, QStringLiteral("vBC"));
                somaBC += vBC;
                // UB16-10: the base as the law composes it (LC 214/2025, art. 12).
                const long double base = vProd + vFrete + vSeg + vOutro + vII + vIS - vDesc - vPIS - vCOFINS - vICMS
                                         - vICMSUFDest - vFCP - vFCPUFDest - vICMSMono - vISSQN;
                if (!tolera(vBC, base))
                    falha(QStringLiteral("UB16-10"),
                          QStringLiteral("vBC is %1, the rule gives %2 (vProd %3 + vFrete %4 + vSeg %5 + vOutro %6 + vII %7"
                                         " - vDesc %8 - vPIS %9 - vCOFINS %10 - vICMS %11 - vICMSUFDest %12 - vFCP %13"
                                         " - vFCPUFDest %14 - vICMSMono %15 - vISSQN %16)")
                              .arg(dinheiro(vBC), dinheiro(base), dinheiro(vProd), dinheiro(vFrete), dinheiro(vSeg),
                                   dinheiro(vOutro), dinheiro(vII), dinheiro(vDesc), dinheiro(vPIS))
                              .arg(dinheiro(vCOFINS), dinheiro(vICMS), dinheiro(vICMSUFDest), dinheiro(vFCP),
                                   dinheiro(vFCPUFDest), dinheiro(vICMSMono), dinheiro(vISSQN)));
                long double somaEsferasIBS = 0;
                for (const Esfera& e : kEsferas) {
                    const No* t = g->filho(s(e.grupo));
                    if (!t) {
                        falha(QStringLiteral("UB17"), s(e.grupo) + QStringLiteral(" is missing from gIBSCBS"));
                        continue;
                    }
                    const No* red = t->filho(QStringLiteral("gRed"));
                    const No* dif = t->filho(QStringLiteral("gDif"));
                    if (ind != tabelaCST().end()) {
                        if (ind->second.gRed && !red)
                            falha(s(e.regraGrupoRed) + QStringLiteral("-20"), QStringLiteral("CST %1 asks for gRed in %2").arg(cst, s(e.grupo)));
                        if (!ind->second.gRed && red)
                            falha(s(e.regraGrupoRed) + QStringLiteral("-10"), QStringLiteral("CST %1 forbids gRed in %2").arg(cst, s(e.grupo)));
                        if (ind->second.gDif && !dif)
                            falha(s(e.regraGrupoDif) + QStringLiteral("-20"), QStringLiteral("CST %1 asks for gDif in %2").arg(cst, s(e.grupo)));
                        if (!ind->second.gDif && dif)
                            falha(s(e.regraGrupoDif) + QStringLiteral("-10"), QStringLiteral("CST %1 forbids gDif in %2").arg(cst, s(e.grupo)));
                    }
                    const long double p = valor(t, s(e.aliquota));
                    long double taxa = p;
                    if (red) {
                        // pAliqEfet at four places, rounded in the last one.
                        const long long p4 = decimos4(p), r4 = decimos4(valor(red, QStringLiteral("pRedAliq")));
                        const long long efet = (p4 * (1000000 - r4) + 500000) / 1000000;
                        const long long escrito = decimos4(valor(red, QStringLiteral("pAliqEfet")));
                        if (std::llabs(efet - escrito) > 0)
                            falha(s(e.regraEfet), QStringLiteral("%1 pAliqEfet is %2, the rule gives %3 (%4 less %5 %)")
                                                      .arg(s(e.grupo), QString::number(double(escrito) / 10000, 'f', 4),
                                                           QString::number(double(efet) / 10000, 'f', 4),
                                                           QString::number(double(p4) / 10000, 'f', 4),
                                                           QString::number(double(r4) / 10000, 'f', 4)));
                        taxa = valor(red, QStringLiteral("pAliqEfet"));
                    }
                    const long double vDif = valor(dif, QStringLiteral("vDif"));
                    if (dif) {
                        const long double esperado = vBC * taxa / 100 * valor(dif, QStringLiteral("pDif")) / 100;
                        if (!tolera(vDif, esperado))
                            falha(s(e.regraDif), QStringLiteral("%1 vDif is %2, the rule gives %3").arg(s(e.grupo), dinheiro(vDif), dinheiro(esperado)));
                    }
                    const long double vDevTrib = valor(t, QStringLiteral("gDevTrib/vDevTrib"));
                    const long double v = valor(t, s(e.valor));
                    const long double esperado = vBC * taxa / 100 - vDif - vDevTrib;
                    if (!tolera(v, esperado))
                        falha(s(e.regraValor), QStringLiteral("%1 is %2, the rule gives %3 (vBC %4 x %5 % - vDif %6 - vDevTrib %7)")
                                                   .arg(s(e.valor), dinheiro(v), dinheiro(esperado), dinheiro(vBC),
                                                        QString::number(double(taxa), 'f', 4), dinheiro(vDif), dinheiro(vDevTrib)));
                    somas[s(e.grupo) + QStringLiteral("/vDif")] += vDif;
                    somas[s(e.grupo) + QStringLiteral("/vDevTrib")] += vDevTrib;
                    somas[s(e.grupo) + QStringLiteral("/") + s(e.valor)] += v;
                    if (QLatin1String(e.grupo) != QLatin1String("gCBS"))
                        somaEsferasIBS += v;
                    else
                        vCBSItem = v;
                }
                vIBSItem = valor(g, QStringLiteral("vIBS"));
                if (!tolera(vIBSItem, somaEsferasIBS))
                    falha(QStringLiteral("UB54a-10"), QStringLiteral("vIBS is %1, vIBSUF + vIBSMun is %2").arg(dinheiro(vIBSItem), dinheiro(somaEsferasIBS)));
                somaIBS += vIBSItem;
            }
        }
        // VB01-10: the item's share of the invoice.
        long double vItemRegra = vProd - vDesc - vICMSDeson + vICMSST + vICMSMonoReten + vFCPST + vFrete + vSeg + vOutro
                                 + vII + vIPI + vIPIDevol + vPISST + vCOFINSST;
        if (somaTributosNovos)
            vItemRegra += vIBSItem + vCBSItem + vIS + monoIBS + monoCBS;
        if (const No* vi = det->filho(QStringLiteral("vItem"))) {
            const long double vItem = vi->texto.toDouble();
            somaVItem += vItem;
            if (centavos(vItem) != centavos(vItemRegra))
                falha(QStringLiteral("VB01-10"),
                      QStringLiteral("vItem is %1, the rule gives %2 (vProd %3 - vDesc %4 - vICMSDeson %5 + vICMSST %6"
                                     " + vICMSMonoReten %7 + vFCPST %8 + vFrete %9 + vSeg %10 + vOutro %11 + vII %12"
                                     " + vIPI %13 + vIPIDevol %14 + PIS-ST %15 + COFINS-ST %16%17)")
                          .arg(dinheiro(vItem), dinheiro(vItemRegra), dinheiro(vProd), dinheiro(vDesc), dinheiro(vICMSDeson),
                               dinheiro(vICMSST), dinheiro(vICMSMonoReten), dinheiro(vFCPST), dinheiro(vFrete))
                          .arg(dinheiro(vSeg), dinheiro(vOutro), dinheiro(vII), dinheiro(vIPI), dinheiro(vIPIDevol),
                               dinheiro(vPISST), dinheiro(vCOFINSST),
                               somaTributosNovos ? QStringLiteral(" + vIBS %1 + vCBS %2 + vIS %3 (from 2027)")
                                                       .arg(dinheiro(vIBSItem), dinheiro(vCBSItem), dinheiro(vIS))
                                                 : QStringLiteral("; IBS and CBS not added in 2025 and 2026")));
        } else {
            todosComVItem = false;
        }
    }

    const No* total = inf->filho(QStringLiteral("total"));
    const No* tot = total ? total->filho(QStringLiteral("IBSCBSTot")) : nullptr;
    if (tot && !algumIBSCBS)
        falhas << QStringLiteral("total, W34-10: IBSCBSTot is written and no item carries IBSCBS");
    if (!tot && algumIBSCBS)
        falhas << QStringLiteral("total, W34-20: items carry IBSCBS and IBSCBSTot is missing");
    if (tot) {
        auto confere = [&](const char* regra, const QString& caminho, long double soma) {
            const long double escrito = valor(tot, caminho);
            if (centavos(escrito) != centavos(soma))
                falhas << QStringLiteral("total, %1: IBSCBSTot/%2 is %3, the items sum %4")
                              .arg(s(regra), caminho, dinheiro(escrito), dinheiro(soma));
        };
        confere("W35-10", QStringLiteral("vBCIBSCBS"), somaBC);
        confere("W38-10", QStringLiteral("gIBS/gIBSUF/vDif"), somas[QStringLiteral("gIBSUF/vDif")]);
        confere("W39-10", QStringLiteral("gIBS/gIBSUF/vDevTrib"), somas[QStringLiteral("gIBSUF/vDevTrib")]);
        confere("W40-10", QStringLiteral("gIBS/gIBSUF/vIBSUF"), somas[QStringLiteral("gIBSUF/vIBSUF")]);
        confere("W43-10", QStringLiteral("gIBS/gIBSMun/vDif"), somas[QStringLiteral("gIBSMun/vDif")]);
        confere("W44-10", QStringLiteral("gIBS/gIBSMun/vDevTrib"), somas[QStringLiteral("gIBSMun/vDevTrib")]);
        confere("W45-10", QStringLiteral("gIBS/gIBSMun/vIBSMun"), somas[QStringLiteral("gIBSMun/vIBSMun")]);
        confere("W47-10", QStringLiteral("gIBS/vIBS"), somaIBS);
        confere("W51-10", QStringLiteral("gCBS/vDif"), somas[QStringLiteral("gCBS/vDif")]);
        confere("W52-10", QStringLiteral("gCBS/vDevTrib"), somas[QStringLiteral("gCBS/vDevTrib")]);
        confere("W53-10", QStringLiteral("gCBS/vCBS"), somas[QStringLiteral("gCBS/vCBS")]);
        if (tot->filho(QStringLiteral("gMono")))
            for (const char* c : {"vIBSMono", "vCBSMono", "vIBSMonoReten", "vCBSMonoReten", "vIBSMonoRet", "vCBSMonoRet"})
                confere("W57-10", QStringLiteral("gMono/") + s(c), somas[QStringLiteral("gMono/") + s(c)]);
        if (tot->filho(QStringLiteral("gEstornoCred"))) {
            confere("W59-10", QStringLiteral("gEstornoCred/vIBSEstCred"), somas[QStringLiteral("gEstornoCred/vIBSEstCred")]);
            confere("W59-10", QStringLiteral("gEstornoCred/vCBSEstCred"), somas[QStringLiteral("gEstornoCred/vCBSEstCred")]);
        }
    }
    // W60-10: vNFTot is the sum of the items' vItem.
    if (const No* vNFTot = total ? total->filho(QStringLiteral("vNFTot")) : nullptr) {
        if (!todosComVItem)
            falhas << QStringLiteral("total, W60-10: vNFTot is written and some item has no vItem");
        else if (centavos(vNFTot->texto.toDouble()) != centavos(somaVItem))
            falhas << QStringLiteral("total, W60-10: vNFTot is %1, the items' vItem sum %2")
                          .arg(dinheiro(vNFTot->texto.toDouble()), dinheiro(somaVItem));
    }
    return falhas;
}

// The NF-e elements of a request (enviNFe), an authorised file (nfeProc)
// or a bare NF-e.
void nfes(const No& n, std::vector<const No*>& r)
{
    for (const auto& f : n.filhos) {
        if (f->nome == QLatin1String("NFe"))
            r.push_back(f.get());
        else
            nfes(*f, r);
    }
}

QStringList nfe(const QByteArray& xml)
{
    QString erro;
    const auto raiz = le(xml, erro);
    if (!erro.isEmpty())
        return {erro};
    std::vector<const No*> lista;
    nfes(*raiz, lista);
    if (lista.empty())
        return {QStringLiteral("no NFe element in the document")};
    QStringList falhas;
    for (const No* n : lista)
        falhas << confereNFe(*n);
    return falhas;
}

QStringList dfe(const QByteArray& xml)
{
    QString erro;
    const auto raiz = le(xml, erro);
    if (!erro.isEmpty())
        return {erro};
    std::vector<const No*> lista;
    nfes(*raiz, lista);
    if (!lista.empty()) {
        QStringList falhas;
        for (const No* n : lista)
            falhas << confereNFe(*n);
        return falhas;
    }
    QStringList falhas;
    const QString dhEmi = raiz->abaixo(QStringLiteral("dhEmi")) ? raiz->abaixo(QStringLiteral("dhEmi"))->texto : QString();
    const bool soma = dhEmi.left(4).toInt() >= 2027;
    // CT-e, CT-e OS: vTotDFe = vTPrest + IBS + CBS; in 2026 the IBS and the CBS are not added.
    if (const No* imp = raiz->abaixo(QStringLiteral("imp")); imp && imp->filho(QStringLiteral("IBSCBS"))) {
        const No* vTotDFe = imp->filho(QStringLiteral("vTotDFe"));
        const No* g = imp->em(QStringLiteral("IBSCBS/gIBSCBS"));
        const long double prestacao = raiz->abaixo(QStringLiteral("vTPrest")) ? raiz->abaixo(QStringLiteral("vTPrest"))->texto.toDouble() : 0;
        const long double esperado = prestacao + (soma && g ? valor(g, QStringLiteral("vIBS")) + valor(g, QStringLiteral("gCBS/vCBS")) : 0);
        if (!vTotDFe)
            falhas << QStringLiteral("imp, NT 2025.001 item 7 rule 01: IBSCBS is written and vTotDFe is missing");
        else if (centavos(vTotDFe->texto.toDouble()) != centavos(esperado))
            falhas << QStringLiteral("imp, NT 2025.001 item 7 rule 02: vTotDFe is %1, the rule gives %2")
                          .arg(dinheiro(vTotDFe->texto.toDouble()), dinheiro(esperado));
    }
    // DPS: vTotNF = vLiq in 2026, vLiq + vCBS + vIBSTot from 2027.
    if (const No* totCIBS = raiz->abaixo(QStringLiteral("totCIBS"))) {
        const long double vLiq = raiz->abaixo(QStringLiteral("vLiq")) ? raiz->abaixo(QStringLiteral("vLiq"))->texto.toDouble() : 0;
        const long double esperado = vLiq + (soma ? valor(totCIBS, QStringLiteral("gIBS/vIBSTot")) + valor(totCIBS, QStringLiteral("gCBS/vCBS")) : 0);
        if (centavos(valor(totCIBS, QStringLiteral("vTotNF"))) != centavos(esperado))
            falhas << QStringLiteral("totCIBS, vTotNF: %1, the rule gives %2").arg(dinheiro(valor(totCIBS, QStringLiteral("vTotNF"))), dinheiro(esperado));
    }
    return falhas;
}

}  // namespace regrasrtc

QStringList confereNFeRTC(const QByteArray& xml) { return regrasrtc::nfe(xml); }
QStringList confereDFeRTC(const QByteArray& xml) { return regrasrtc::dfe(xml); }

}  // namespace conferencia
