#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnTarefasOperacao.h"
#include "finance/UnFormaPagtoBoleto.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnDevolucaoOrigem.h"
#include "commercial/UnEtiquetasOperacao.h"
#include "commercial/UnImpressaoOperacao.h"
#include "commercial/UnSituacoesOperacao.h"
#include "shared/UnLog.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/UnValoresFinanceiro.h"

#include <QHash>

namespace commercial {

using platform::db::Rows;

TelasOperacao& telasOperacao()
{
    static TelasOperacao t;
    return t;
}

bool AbreTelaOperacao(const QString& classe, const QVariantMap& propriedades, bool modal)
{
    const auto& abre = telasOperacao().abre;
    if (!abre || !abre(classe, propriedades, modal)) {
        platform::ui::showInfo(QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema."));
        return false;
    }
    return true;
}

bool AbreTelaUnicaOperacao(const QString& classe, const QVariantMap& propriedades)
{
    if (const auto& mostra = telasOperacao().mostraAberta; mostra && mostra(classe))
        return true;
    return AbreTelaOperacao(classe, propriedades, false);
}

bool VerificaModeloAuxiliar(int idNfComercio, int idNatOperacao, bool respondido)
{
    const int aux = scalarOr<int>(transacaoTelas(),
                                  QStringLiteral("select nat.id_modelo_doc_aux from tab_nat_operacao nat where "
                                                 "nat.id_nat_operacao = :nat"),
                                  {{"nat", idNatOperacao}}, 0);
    if (aux == 0)
        return false;
    if (!respondido) {
        // The chooser reads the document's models itself.
        AbreTelaOperacao(QStringLiteral("TfrmParRelatorioAuxiliar"), {{QStringLiteral("iidNfComercio"), idNfComercio}}, false);
    }
    return true;
}

QString DefineNomeImpressao(int idNatOperacao, bool auxiliar)
{
    const Rows l = firstRow(transacaoTelas(),
                            QStringLiteral("select nat.nm_impressao, nat.nm_impressao_aux from tab_nat_operacao nat where "
                                           "nat.id_nat_operacao = :nat"),
                            {{"nat", idNatOperacao}});
    if (l.eof())
        return QString();
    return auxiliar ? l[1].asString() : l[0].asString();
}

QString CopiaEmailDestinatario(int idNfComercio)
{
    auto& area = telasOperacao().areaTransferencia;
    if (area)
        area(QString());
    const Rows doc = firstRow(transacaoTelas(),
                              QStringLiteral("select fmd.id_tp_documento, nf.id_destinatario_remetente, nf.ds_email from "
                                             "mov_nf_comercio nf left join fix_modelo_doc fmd on (fmd.id_modelo_doc = "
                                             "nf.id_modelo_doc) where nf.id_nf_comercio = :id"),
                              {{"id", idNfComercio}});
    if (doc.eof() || doc[0].isNull())
        return QString();
    QString email;
    if (doc[0].asInteger() == 4) {
        email = scalarOr<QString>(transacaoTelas(),
                                  QStringLiteral("select first 1 ccp.nm_e_mail from cad_contato_pessoa ccp where "
                                                 "ccp.id_pessoa = :pessoa and ccp.st_email_nfe = 'S' order by "
                                                 "ccp.nm_e_mail"),
                                  {{"pessoa", doc[1].asInteger()}}, QString());
    } else {
        email = doc[2].asString();
    }
    email = email.trimmed();
    if (!email.isEmpty() && area)
        area(email);
    return email;
}

// The layout each model code of the print action opens, under the names of
// the operation form's openers that print it.
LayoutImpressao LayoutDoModelo(const QString& modelo)
{
    static const QHash<QString, LayoutImpressao> layouts = {
        // ImprimeOrcamentoOR1, ImprimeOR1, ImprimeModeloOR1
        {QStringLiteral("OR1"), {QStringLiteral("TfrmOrcamento"), false}},
        // ImprimeOrcamentoOR2, ImprimeOR2, ImprimeModeloOR2
        {QStringLiteral("OR2"), {QStringLiteral("TfrmOrcamentoOR2"), false}},
        // ImprimeOrcamentoOR3, ImprimeOrcamentoModelo3, ImprimeModeloOR3
        {QStringLiteral("OR3"), {QStringLiteral("TfrmOrcamentoModelo3"), false}},
        // ImprimeOrcamentoORS1, ImprimeModeloORS1
        {QStringLiteral("ORS1"), {QStringLiteral("TfrmOrcamentoVisitaTecnica"), false}},
        // ImprimeOrcamentoORS2, ImprimeModeloORS2
        {QStringLiteral("ORS2"), {QStringLiteral("TfrmOrcamentoVisitaORS2"), false}},
        // ImprimeRM1, ImprimeModeloRM1
        {QStringLiteral("RM1"), {QStringLiteral("TfrmImpressaoRM1"), false}},
        // ImprimeCT1, ImprimeModeloCT1
        {QStringLiteral("CT1"), {QStringLiteral("TfrmImpressaoCT1"), false}},
        // ImprimeOC2, ImprimeModeloOC2, QRCompositeReport8AddReports
        {QStringLiteral("OC2"), {QStringLiteral("TfrmImpressaoOC2"), false}},
        // ImprimeMemorialMC1, ImprimeMemorialCalculo, ImprimeModeloMC1, QRCompositeReport6AddReports
        {QStringLiteral("MC1"), {QStringLiteral("TfrmImpressaoMemorial1"), false}},
        // ImprimeOS2, ImprimeModeloOS2, QRCompositeReport7AddReports
        {QStringLiteral("OS2"), {QStringLiteral("TfrmImpressaoOS2"), true}},
        // ImprimeOS3
        {QStringLiteral("OS3"), {QStringLiteral("TqrOS3"), true}},
        // ImprimeRelatorioTecnico
        {QStringLiteral("RT1"), {QStringLiteral("TfrmRelatorioTecnico"), false}},
    };
    return layouts.value(modelo.trimmed());
}

bool ImprimeModelo(int idNfComercio, const QString& modelo, int iCopias, const QString& nmImpressao)
{
    const LayoutImpressao layout = LayoutDoModelo(modelo);
    const int copias = iCopias > 0 ? iCopias : 1;
    // OS1 previews once per copy, with the top margin of the type's model.
    if (modelo.trimmed() == QLatin1String("OS1")) {
        const int nat = scalarOr<int>(transacaoTelas(),
                                      QStringLiteral("select id_nat_operacao from mov_nf_comercio where id_nf_comercio = :id"),
                                      {{"id", idNfComercio}}, 0);
        for (int i = 0; i < copias; ++i)
            if (!ImprimeModeloOS1(idNfComercio, nat))
                return false;
        return true;
    }
    // A code no layout serves.
    if (layout.classe.isEmpty()) {
        platform::ui::showInfo(QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema."));
        return false;
    }
    const int vezes = layout.cadaCopia ? copias : 1;
    for (int i = 0; i < vezes; ++i) {
        const QVariantMap p = {{QStringLiteral("idNfComercio"), idNfComercio},
                               {QStringLiteral("modelodoc"), modelo.trimmed()},
                               {QStringLiteral("copias"), layout.cadaCopia ? 1 : copias},
                               {QStringLiteral("NmImpressao"), nmImpressao}};
        if (!AbreTelaOperacao(layout.classe, p, true))
            return false;
    }
    return true;
}

AcoesNFe& acoesNFe()
{
    static AcoesNFe a;
    return a;
}

std::function<bool(int, int, int, const QString&)>& imprimeDuplicataMatricial()
{
    static std::function<bool(int, int, int, const QString&)> f;
    return f;
}

int ImprimeDuplicatas(int idNfComercio, int idNatOperacao, const QString& parcela)
{
    const QString codigo = scalarOr<QString>(
        transacaoTelas(),
        QStringLiteral("select fmd.cd_modelo_dup from tab_nat_operacao nat left join fix_modelo_dup fmd on "
                       "(fmd.id_modelo_dup = nat.id_modelo_dup) where nat.id_nat_operacao = :nat"),
        {{"nat", idNatOperacao}}, QString());
    // The code is five characters, blank-padded: a four-character code
    // keeps its digit next to the trailing blank ("DUP1 ").
    const QString cheio = codigo.leftJustified(5, QLatin1Char(' '));
    const QChar c = codigo.trimmed().isEmpty() ? QChar() : cheio.at(cheio.size() - 2);
    const int modelo = c.isDigit() ? c.digitValue() : -1;
    if (modelo < 1 || modelo > 7)
        platform::ui::refuse(QStringLiteral("Não foi encontrado nenhum modelo de Duplicata"));
    // ImprimeDuplicataModelo07: the report layout, for the document's
    // recipient and company.
    if (modelo == 7) {
        const Rows doc = firstRow(transacaoTelas(),
                                  QStringLiteral("select id_destinatario_remetente, id_empresa from mov_nf_comercio "
                                                 "where id_nf_comercio = :id"),
                                  {{"id", idNfComercio}});
        AbreTelaOperacao(QStringLiteral("TfrmImpressaoDuplicata07"),
                         {{QStringLiteral("iidNfComercio"), idNfComercio},
                          {QStringLiteral("iidCliente"), doc.eof() ? 0 : doc[0].asInteger()},
                          {QStringLiteral("iidEmpresa"), doc.eof() ? 0 : doc[1].asInteger()}});
        return 7;
    }
    // The matrix printer's forms, by their number: ImprimeDuplicataModelo01,
    // ImprimeDuplicataModelo02, ImprimeDuplicataModelo03,
    // ImprimeDuplicataModelo04, ImprimeDuplicataModelo05 and
    // ImprimeDuplicataModelo06.
    const auto& matricial = imprimeDuplicataMatricial();
    if (!matricial)
        platform::ui::showInfo(QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema."));
    else
        matricial(modelo, idNfComercio, idNatOperacao, parcela);
    return modelo;
}

bool AbreImpressaoBoletos(int idNfComercio)
{
    return AbreTelaOperacao(QStringLiteral("TfrmParImprimirBoletoCobranca"),
                            {{QStringLiteral("iidNfComercio"), idNfComercio}}, false);
}

bool ImprimeBoletosPendentes(int idNfComercio)
{
    const int pendentes =
        scalarOr<int>(transacaoTelas(),
                      QStringLiteral("select count(*) from mov_financeiro mf where mf.id_nf_comercio = :id and "
                                     "mf.dt_baixa is null and mf.no_doc_cobranca is null and mf.id_tp_mov_financ = 2 "
                                     "and ")
                          + finance::condicaoFormaPagtoBoleto(QStringLiteral("mf.id_tp_pagto")),
                      {{"id", idNfComercio}}, 0);
    const int conta = scalarOr<int>(transacaoTelas(),
                                    QStringLiteral("select mc.id_conta from mov_nf_comercio mc where mc.id_nf_comercio = :id"),
                                    {{"id", idNfComercio}}, 0);
    if (RetornaImprimeBoletoConta(conta) == QLatin1String("E"))
        return false;
    if (RetornaModeloCobranca(conta) != 0 && pendentes > 0)
        return AbreImpressaoBoletos(idNfComercio);
    return false;
}

bool SugereTextoImpressao(int idNfComercio, int idNatOperacao)
{
    if (idNfComercio == 0)
        return false;
    const QString texto = scalarOr<QString>(transacaoTelas(),
                                            QStringLiteral("select tx_informacao_impressao from tab_nat_operacao where "
                                                           "id_nat_operacao = :nat"),
                                            {{"nat", idNatOperacao}}, QString());
    if (texto.isEmpty())
        return false;
    auto& tr = transacaoTelas();
    exec(tr,
         QStringLiteral("update mov_nf_comercio set tx_informacao_impressao = coalesce(tx_informacao_impressao, '') || "
                        "cast(:texto as blob sub_type text) where id_nf_comercio = :id"),
         {{"texto", texto}, {"id", idNfComercio}});
    tr.commitWork();
    return true;
}

namespace {

// The print in progress: whether the chooser picked the auxiliary model.
bool& despachoAuxiliar()
{
    static bool aux = false;
    return aux;
}

}  // namespace

void DefineImpressaoAuxiliar(bool auxiliar) { despachoAuxiliar() = auxiliar; }
bool ImpressaoAuxiliar() { return despachoAuxiliar(); }

void InstalaDespachoImpressao()
{
    impressaoDocumentos().imprimeLayout = [](int id, const QString& modelo, int copias) {
        const int nat = scalarOr<int>(transacaoTelas(),
                                      QStringLiteral("select id_nat_operacao from mov_nf_comercio where id_nf_comercio = :id"),
                                      {{"id", id}}, 0);
        CopiaEmailDestinatario(id);
        return ImprimeModelo(id, modelo, copias, DefineNomeImpressao(nat, despachoAuxiliar()));
    };
    impressaoDocumentos().imprimeBoletosPendentes = [](int id) { ImprimeBoletosPendentes(id); };
    ganchosImpressao().verificaModeloAuxiliar = [](int id, int nat) { return VerificaModeloAuxiliar(id, nat, false); };
    ganchosImpressao().gravaLogImpressao = [](int id) { GravaLog(4, id, shared::logUser()); };
    ganchosImpressao().limpaTarefaAuvo = [](int id) { MarcaTarefaAuvoImpressao(id); };
    ganchosImpressao().defineCalculoComissaoDocumento = [](int id) {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        DefineCalculoComissaoDocumento(id, tr);
        tr.commit();
    };
    ganchosImpressao().copiaComissaoDocOrigem = [](int id) { IncluiComissaoDocumentoOrigem(id, shared::logUser()); };
}

}  // namespace commercial
