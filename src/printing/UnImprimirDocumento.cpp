#include "printing/UnImprimirDocumento.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnImpressaoOperacao.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "printing/UnDocumentoMatricial.h"

#include <QHash>
#include <QSet>

namespace printing {

using platform::db::Rows;

namespace {

QHash<QString, RotinaImpressao>& rotinasImpressao()
{
    static QHash<QString, RotinaImpressao> r;
    return r;
}

void avisaIndisponivel()
{
    platform::ui::showInfo(QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema."));
}

bool executaRotina(const QString& nome)
{
    const RotinaImpressao rotina = rotinasImpressao().value(nome);
    // A routine the table names but nothing registered says it is not available.
    if (!rotina) {
        avisaIndisponivel();
        return false;
    }
    return rotina();
}

// Codes of the matrix documents: the print action sends them here once per copy.
bool modeloMatricial(const QString& m)
{
    static const QSet<QString> codigos = {QStringLiteral("NF28"), QStringLiteral("NF29"), QStringLiteral("NF30"),
                                          QStringLiteral("NF31"), QStringLiteral("NF32"), QStringLiteral("NF33"),
                                          QStringLiteral("NF34"), QStringLiteral("NF35"), QStringLiteral("NF36"),
                                          QStringLiteral("NF39")};
    return codigos.contains(m);
}

// Codes that go through ImprimeDocumentoPorModelo once.
bool modeloPorModelo(const QString& m)
{
    static const QSet<QString> codigos = {QStringLiteral("PD2"), QStringLiteral("PD4"), QStringLiteral("PD6"),
                                          QStringLiteral("OS4"), QStringLiteral("OS5"), QStringLiteral("CL1"),
                                          QStringLiteral("CL2"), QStringLiteral("OR6")};
    return codigos.contains(m);
}

// Codes whose routine the print action runs once per copy.
bool modeloCadaCopia(const QString& m)
{
    static const QSet<QString> codigos = {QStringLiteral("RTA"), QStringLiteral("OSE"), QStringLiteral("OS1"),
                                          QStringLiteral("OS2"), QStringLiteral("OS3")};
    return codigos.contains(m);
}

}  // namespace

ContextoImpressao& contextoImpressao()
{
    static ContextoImpressao c;
    return c;
}

void registraRotina(const QString& nome, RotinaImpressao rotina) { rotinasImpressao().insert(nome, std::move(rotina)); }

void removeRotinas() { rotinasImpressao().clear(); }

std::function<bool()>& impressaoMatricial()
{
    static std::function<bool()> f;
    return f;
}

QString RotinaDoModelo(const QString& modelo)
{
    static const QHash<QString, QString> rotinas = {
        {QStringLiteral("PD2"), QStringLiteral("ImprimeModeloPD2")},
        {QStringLiteral("PD4"), QStringLiteral("ImprimeModeloPD4")},
        {QStringLiteral("PD6"), QStringLiteral("ImprimeModeloPD6")},
        {QStringLiteral("OS4"), QStringLiteral("ImprimeModeloOS4")},
        {QStringLiteral("OS5"), QStringLiteral("ImprimeModeloOS5")},
        {QStringLiteral("CL1"), QStringLiteral("ImprimeModeloCL1")},
        {QStringLiteral("CL2"), QStringLiteral("ImprimeModeloCL2")},
        {QStringLiteral("OR6"), QStringLiteral("ImprimeModeloOR6")},
        {QStringLiteral("OR4"), QStringLiteral("ImprimeModeloOrcamento4")},
        {QStringLiteral("OR5"), QStringLiteral("ImprimeModeloOR5")},
        {QStringLiteral("RM2"), QStringLiteral("ImprimeModeloRM2")},
        {QStringLiteral("RM3"), QStringLiteral("ImprimeModeloRM3")},
        {QStringLiteral("RM4"), QStringLiteral("ImprimeModeloRM4")},
        {QStringLiteral("RM5"), QStringLiteral("ImprimeModeloRM5")},
        {QStringLiteral("RM6"), QStringLiteral("ImprimeModeloRM6")},
        {QStringLiteral("OCA1"), QStringLiteral("ImprimeModeloOCA1")},
        {QStringLiteral("RTA"), QStringLiteral("ImprimeModeloRTA2")},
        {QStringLiteral("OSE"), QStringLiteral("ImprimeModeloOSENovo")},
        {QStringLiteral("PD1"), QStringLiteral("ImprimeModeloPD1")},
        {QStringLiteral("OR1"), QStringLiteral("ImprimeModeloOR1")},
        {QStringLiteral("OR2"), QStringLiteral("ImprimeModeloOR2")},
        {QStringLiteral("OR3"), QStringLiteral("ImprimeModeloOR3")},
        {QStringLiteral("RM1"), QStringLiteral("ImprimeModeloRM1")},
        {QStringLiteral("CT1"), QStringLiteral("ImprimeModeloCT1")},
        {QStringLiteral("OC2"), QStringLiteral("ImprimeModeloOC2")},
        {QStringLiteral("OC1"), QStringLiteral("ImprimeModeloOC1")},
        {QStringLiteral("PD3"), QStringLiteral("ImprimeModeloPD3")},
        {QStringLiteral("ORS1"), QStringLiteral("ImprimeORS1")},
        {QStringLiteral("ORS2"), QStringLiteral("ImprimeORS2")},
        {QStringLiteral("OS1"), QStringLiteral("ImprimeOS1")},
        {QStringLiteral("OS2"), QStringLiteral("ImprimeOS2")},
        {QStringLiteral("OS3"), QStringLiteral("ImprimeOS3")},
    };
    return rotinas.value(modelo);
}

bool ImprimeDocumentoPorModelo(int idNfComercio)
{
    ContextoImpressao& c = contextoImpressao();
    c.idNfComercio = idNfComercio;
    const QString tipo = scalarOr<QString>(commercial::transacaoTelas(),
                                           QStringLiteral("select first 1 fmd.tp_impressora from fix_modelo_doc fmd "
                                                          "where fmd.cd_modelo_doc = :modelo"),
                                           {{"modelo", c.modelodoc.trimmed()}}, QString());
    if (tipo == QLatin1String("M")) {
        const auto& matricial = impressaoMatricial();
        if (!matricial) {
            avisaIndisponivel();
            return false;
        }
        return matricial();
    }
    return ImprimeDocumentoGrafico();
}

bool ImprimeDocumentoGrafico()
{
    ContextoImpressao& c = contextoImpressao();
    const Rows l = firstRow(commercial::transacaoTelas(),
                            QStringLiteral("select fmd.cd_modelo_doc, tno.qt_copias from mov_nf_comercio mc inner join "
                                           "tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao) inner join "
                                           "fix_modelo_doc fmd on (fmd.cd_modelo_doc = :modelo) where mc.id_nf_comercio = "
                                           ":id"),
                            {{"modelo", c.modelodoc.trimmed()}, {"id", c.idNfComercio}});
    const QString codigo = l.eof() ? QString() : l[0].asString().trimmed();
    // An empty QT_COPIAS prints one copy, as the print action's copies do.
    c.copias = l.eof() || l[1].asInteger() < 1 ? 1 : l[1].asInteger();
    if (!modeloPorModelo(codigo))
        return false;
    return executaRotina(RotinaDoModelo(codigo));
}

bool AtendeModelo(const QString& modelo)
{
    const QString m = modelo.trimmed();
    return modeloMatricial(m) || !RotinaDoModelo(m).isEmpty() || m == QLatin1String("SEM");
}

bool ImprimeLayout(int idNfComercio, const QString& modelo, int copias, const QString& nmImpressao)
{
    const QString m = modelo.trimmed();
    ContextoImpressao& c = contextoImpressao();
    c = ContextoImpressao{};
    c.idNfComercio = idNfComercio;
    c.modelodoc = m;
    c.NmImpressao = nmImpressao;
    c.iCopias = copias > 0 ? copias : 1;
    if (m == QLatin1String("SEM"))
        return true;
    if (modeloMatricial(m)) {
        bool impresso = false;
        for (int i = 0; i < c.iCopias; ++i)
            impresso = ImprimeDocumentoPorModelo(idNfComercio) || impresso;
        return impresso;
    }
    if (modeloPorModelo(m)) {
        if (m == QLatin1String("PD2"))
            c.giCodNatOperacao = scalarOr<int>(commercial::transacaoTelas(),
                                               QStringLiteral("select id_nat_operacao from mov_nf_comercio where "
                                                              "id_nf_comercio = :id"),
                                               {{"id", idNfComercio}}, 0);
        return ImprimeDocumentoPorModelo(idNfComercio);
    }
    const QString rotina = RotinaDoModelo(m);
    if (rotina.isEmpty())
        return false;
    const int vezes = modeloCadaCopia(m) ? c.iCopias : 1;
    bool impresso = false;
    for (int i = 0; i < vezes; ++i)
        impresso = executaRotina(rotina) || impresso;
    return impresso;
}

ModelosDocumento LeModelosDocumento(int idNfComercio)
{
    const Rows l = firstRow(commercial::transacaoTelas(),
                            QStringLiteral("select nat.nm_impressao, nat.nm_impressao_aux, nat.st_imprime_nota, "
                                           "doc.cd_modelo_doc, aux.cd_modelo_doc, nat.id_modelo_doc_aux from "
                                           "mov_nf_comercio mc inner join tab_nat_operacao nat on (nat.id_nat_operacao = "
                                           "mc.id_nat_operacao) left join fix_modelo_doc doc on (doc.id_modelo_doc = "
                                           "nat.id_modelo_doc) left join fix_modelo_doc aux on (aux.id_modelo_doc = "
                                           "nat.id_modelo_doc_aux) where mc.id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    ModelosDocumento m;
    if (l.eof())
        return m;
    m.NmImpressao = l[0].asString();
    m.NmImpressaoAux = l[1].asString();
    m.imprimeNota = l[2].asString() == QLatin1String("S");
    m.modelo = l[3].asString().trimmed();
    m.modeloAux = l[4].asString().trimmed();
    m.temAuxiliar = !l[5].isNull() && l[5].asInteger() != 0;
    return m;
}

std::function<void(int, bool, const QString&)>& reiniciaImpressao()
{
    static std::function<void(int, bool, const QString&)> f;
    return f;
}

void InstalaImpressaoDocumentos()
{
    if (!impressaoMatricial())
        impressaoMatricial() = ImprimeMatricial;
    auto& membro = commercial::impressaoDocumentos().imprimeLayout;
    auto outros = membro;
    membro = [outros](int id, const QString& modelo, int copias) {
        if (!AtendeModelo(modelo))
            return outros ? outros(id, modelo, copias) : false;
        commercial::CopiaEmailDestinatario(id);
        const int nat = scalarOr<int>(commercial::transacaoTelas(),
                                      QStringLiteral("select id_nat_operacao from mov_nf_comercio where id_nf_comercio = :id"),
                                      {{"id", id}}, 0);
        return ImprimeLayout(id, modelo, copias, commercial::DefineNomeImpressao(nat, commercial::ImpressaoAuxiliar()));
    };
}

}  // namespace printing
