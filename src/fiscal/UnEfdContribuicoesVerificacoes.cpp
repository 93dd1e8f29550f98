#include "fiscal/UnEfdContribuicoesVerificacoes.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/UnProgresso.h"

#include <algorithm>

namespace fiscal::efdcontrib {

using platform::db::Transaction;
using platform::db::Rows;

namespace {

// The accounting regime test: the company keeps accounts by document.
const char* const regimePorDocumento =
    " and ((cpe.NO_COD_INC_TRIB in (1,3)) or ((cpe.NO_COD_INC_TRIB = 2) and (cpe.NO_IND_REG_CUM in (2,9))))";

// The period's documents that enter the file.
const char* const documentosDoPeriodo =
    " from mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
    " %1"
    " where mc.id_st_nf in (3, 5) and mc.id_modelo_doc_fiscal in (1, 4, 55) and tno.st_sped_pis_cofins = 'S'"
    " and mc.id_empresa = :empresa and mc.dt_sintegra between :ini and :fim";

int conta(Transaction& tr, const QString& sql, const platform::db::Params& p = {}) { return platform::db::scalarOr<int>(tr, sql, p, 0); }

void recusaSe(bool falha, const QString& mensagem, platform::ui::Icon icone = platform::ui::Icon::Warning)
{
    if (falha)
        platform::ui::refuse(mensagem, icone);
}

int campoPessoaEfd(Transaction& tr, const char* coluna, int idEmpresa)
{
    platform::db::Rows r = platform::db::open(
        tr, QStringLiteral("select %1 from CAD_PESSOA_EFD where ID_NOSSA_EMPRESA = :empresa").arg(QLatin1String(coluna)),
        {{QStringLiteral("empresa"), idEmpresa}});
    return r.eof() || r[0].isNull() ? 0 : r[0].asInteger();
}

}  // namespace

int RetornaIncidenciaPrevidenciaria(Transaction& tr, int idEmpresa) { return campoPessoaEfd(tr, "CD_INC_TRIB", idEmpresa); }
int RetornaIncidenciaTributaria(Transaction& tr, int idEmpresa) { return campoPessoaEfd(tr, "NO_COD_INC_TRIB", idEmpresa); }

void ValidaProdutos(const GeracaoEfdContrib& g)
{
    struct Caso {
        const char* condicao;
        const char* mensagem;
    };
    static const Caso casos[] = {
        {"id_grupo_icms is not null and id_origem_merc is null",
         "Faltou informar a Origem da Mercadoria na aba 3 (Tributação) de alguns produtos com Grupo de Tributação ICMS."},
        {"id_grupo_icms is not null and ((ds_codigo_ipi is null) or (substring(ds_codigo_ipi from 1 for 1) = ''))",
         "Faltou informar o Código NCM na aba 3 (Tributação) de alguns produtos com Grupo de Tributação ICMS."},
        {"CD_CST_IPI_SAI is not null and PO_ALIQUOTA_IPI is null",
         "Faltou informar a Alíquota do IPI das Saídas, na aba 3 (Tributação) de alguns produtos com CST do IPI."},
        {"CD_CST_PIS_SAI is not null and PO_PIS_SAI is null",
         "Faltou informar a Alíquota do PIS das Saídas, na aba 3 (Tributação) de alguns produtos com CST do PIS."},
        {"CD_CST_COFINS_SAI is not null and PO_COFINS_SAI is null",
         "Faltou informar a Alíquota da COFINS das Saídas, na aba 3 (Tributação) de alguns produtos com CST da COFINS."},
        {"CD_CST_PIS_ENT is not null and PO_PIS_ENT is null",
         "Faltou informar a Alíquota do PIS das Entradas, na aba 3 (Tributação) de alguns produtos com CST do PIS."},
        {"CD_CST_COFINS_ENT is not null and PO_COFINS_ENT is null",
         "Faltou informar a Alíquota da COFINS das Entradas, na aba 3 (Tributação) de alguns produtos com CST da COFINS."},
    };
    static const Caso previdencia[] = {
        {"CD_ATIVIDADE_PREVIDENCIA is not null and PO_CONTRIB_PREVIDENCIA = 0",
         "Faltou informar a Alíquota de Contribuição Previdenciária, na aba 3 (Tributação) de alguns produtos com Código da "
         "Atividade da Contribuição Previdenciária."},
        {"PO_CONTRIB_PREVIDENCIA > 0 and ((CD_ATIVIDADE_PREVIDENCIA is null) or (CD_ATIVIDADE_PREVIDENCIA = ''))",
         "Faltou informar o Código da Atividade de Contribuição Previdenciária, na aba 3 (Tributação) de alguns produtos com "
         "Alíquota da Contribuição Previdenciária."},
    };
    const auto confere = [&g](const Caso& c) {
        recusaSe(conta(*g.tr, QStringLiteral("select count(*) as qtde from cad_produto where ") + QString::fromUtf8(c.condicao)) > 0,
                 QString::fromUtf8(c.mensagem));
    };
    for (const Caso& c : casos)
        confere(c);
    if (RetornaIncidenciaPrevidenciaria(*g.tr, g.idEmpresa) > 0)
        for (const Caso& c : previdencia)
            confere(c);
}

void ValidaEnderecoFaturamento(const GeracaoEfdContrib& g)
{
    platform::db::Rows r = platform::db::open(
        *g.tr, QStringLiteral("select pe.cd_pessoa, count(*) as qtde from cad_pessoa pe inner join cad_end_pessoa cep"
                              " on (cep.id_pessoa = pe.id_pessoa and cep.st_fatura = 'S')"
                              " group by pe.cd_pessoa having count(*) > 1 order by pe.cd_pessoa"));
    recusaSe(!r.eof(), QStringLiteral("A geração do arquivo foi abortada pois existe inconsistência no banco de dados: "
                                      "O cliente/fornecedor com código ")
                           + (r.eof() ? QString() : r[0].asString().trimmed()) + QStringLiteral(" tem mais de um endereço de faturamento."));
}

void ValidaContribuicaoSocial(const GeracaoEfdContrib& g)
{
    using platform::ui::Icon;
    const auto temItens = [&g](const char* imposto) {
        return platform::db::exists(
            *g.tr,
            QStringLiteral("select mci.cd_cst_%1 from mov_nf_comercio_item mci"
                           " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                           " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                           " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
                           " where mc.id_st_nf in (3, 5) and mc.id_modelo_doc_fiscal in (1, 4, 55) and tno.st_sped_pis_cofins = 'S'"
                           " and mc.id_empresa = :empresa and mc.dt_sintegra between :ini and :fim"
                           " and mci.cd_cst_%1 is not null and mci.po_%1 > 0 and mci.cd_cst_%1 in ('01', '02', '03', '05')")
                .arg(QLatin1String(imposto)),
            ParametrosPeriodoEfdContrib(g));
    };
    const ParametrosBlocoM& m = g.blocoM;
    if (temItens("pis")) {
        recusaSe(m.contribSocialPIS == 0, QStringLiteral("Faltou informar o Código da contribuição social do PIS na aba 2.PIS."), Icon::Error);
        recusaSe(m.contribSocialPIS < 1 || m.contribSocialPIS > 99,
                 QStringLiteral("O Código da contribuição social do PIS na aba 2.PIS é inválido."), Icon::Error);
    }
    if (temItens("cofins")) {
        recusaSe(m.contribSocialCOFINS == 0, QStringLiteral("Faltou informar o Código da contribuição social do COFINS na aba 3.COFINS."),
                 Icon::Error);
        recusaSe(m.contribSocialCOFINS < 1 || m.contribSocialCOFINS > 99,
                 QStringLiteral("O Código da contribuição social do COFINS na aba 3.COFINS é inválido."), Icon::Error);
    }
    const int incidencia = RetornaIncidenciaTributaria(*g.tr, g.idEmpresa);
    if (incidencia != 1 && incidencia != 2)
        return;
    // Non-cumulative only refuses the cumulative codes and field 12; cumulative
    // only the non-cumulative codes and field 8.
    const auto incompativel = [incidencia](int codigo) {
        return incidencia == 1 ? ((codigo >= 51 && codigo <= 54) || codigo == 72) : ((codigo >= 1 && codigo <= 4) || codigo == 71);
    };
    const int campo = incidencia == 1 ? 12 : 8;
    recusaSe(incompativel(m.contribSocialPIS),
             QStringLiteral("O Código da Contribuição Social do PIS não é compatível com o Código da Incidência Tributária no Período."
                            " Informe-o na aba \"2. PIS\", campo \"Código da Contribuição Social\" (de 51 a 54 ou 72 para a"
                            " incidência cumulativa, de 01 a 04 ou 71 para a não cumulativa)."),
             Icon::Error);
    recusaSe(incompativel(m.contribSocialCOFINS),
             QStringLiteral("O Código da Contribuição Social do COFINS não é compatível com o Código da Incidência Tributária no Período."
                            " Informe-o na aba \"3. COFINS\", campo \"Código da Contribuição Social\" (de 51 a 54 ou 72 para a"
                            " incidência cumulativa, de 01 a 04 ou 71 para a não cumulativa)."),
             Icon::Error);
    // Where each value is typed, and the field the incidence takes.
    const QString onde = QStringLiteral(" Informe %1 na aba \"%2\", campo \"Número do Campo Registro %3\" (ou, para as "
                                        "próximas gerações, nas Informações para EFD da empresa, aba \"5. EFD Contribuições\"): "
                                        "%4 para a incidência %5.");
    const QString certo = QString::number(incidencia == 1 ? 8 : 12);
    const QString nomeIncidencia = incidencia == 1 ? QStringLiteral("não cumulativa") : QStringLiteral("cumulativa");
    recusaSe(m.numeroCampoM205 == campo,
             QStringLiteral("O Número do Campo Registro 200 não é compatível com o Código da Incidência Tributária no Período .")
                 + onde.arg(QStringLiteral("o do PIS"), QStringLiteral("2. PIS"), QStringLiteral("M200"), certo, nomeIncidencia),
             Icon::Error);
    recusaSe(m.numeroCampoM605 == campo,
             QStringLiteral("O Número do Campo Registro 600 não é compatível com o Código da Incidência Tributária no Período .")
                 + onde.arg(QStringLiteral("o da COFINS"), QStringLiteral("3. COFINS"), QStringLiteral("M600"), certo, nomeIncidencia),
             Icon::Error);
}

void ValidaContasNaturezas(const GeracaoEfdContrib& g)
{
    recusaSe(conta(*g.tr, QStringLiteral("select count(*) as qtde from tab_nat_operacao tno where tno.st_sped_pis_cofins = 'S'"
                                         " and ((tno.ID_PLANO_CONTA_CONTAB is null) or (tno.ID_PLANO_CONTA_CONTAB_PRAZO is null))"))
                 > 0,
             QStringLiteral("Não foi informada a conta contábil para uma ou mais naturezas de operações marcadas para geração do EFD Contribuições."
                            " Informe-as em Naturezas de Operação, aba \"2. Regras\", \"2F. Contabilidade\", campos \"Conta Contábil"
                            " (à vista)\" e \"Conta Contábil (a prazo)\"."));
}

QString DocumentosForaEfdContrib(Transaction& tr, int idEmpresa, const QDate& ini, const QDate& fim)
{
    QStringList tipos;
    int documentos = 0;
    for (Rows r = platform::db::open(
             tr,
             QStringLiteral("select trim(tno.cd_interno) || ' - ' || trim(tno.nm_natureza_interno), count(*) from mov_nf_comercio mc"
                            " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                            " where mc.id_st_nf in (3, 5) and mc.id_modelo_doc_fiscal in (1, 4, 55)"
                            " and coalesce(tno.st_sped_pis_cofins, 'N') <> 'S'"
                            " and mc.id_empresa = :empresa and mc.dt_sintegra between :ini and :fim group by 1 order by 1"),
             {{QStringLiteral("empresa"), idEmpresa}, {QStringLiteral("ini"), ini}, {QStringLiteral("fim"), fim}});
         !r.eof(); r.next()) {
        tipos << r[0].asString();
        documentos += r[1].asInteger();
    }
    if (documentos == 0)
        return {};
    return QStringLiteral("%1 documento(s) do período não entraram no arquivo: o tipo de operação deles (%2) não está marcado "
                          "para a EFD Contribuições (Naturezas de Operação, aba \"2. Regras\", \"2F. Contabilidade\", campo "
                          "\"Incluir na EFD Contribuições\").")
        .arg(documentos)
        .arg(tipos.join(QStringLiteral(", ")));
}

void ValidaDados(const GeracaoEfdContrib& g)
{
    ValidaProdutos(g);
    ValidaEnderecoFaturamento(g);
    ValidaContribuicaoSocial(g);
    ValidaContasNaturezas(g);
}

QHash<int, QString> ContasContabeisDocumentos(const GeracaoEfdContrib& g)
{
    QHash<int, QString> contas;
    for (platform::db::Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select mc.id_nf_comercio, iif(exists (select 1 from mov_financeiro mf where mf.id_nf_comercio = mc.id_nf_comercio"
                            " and mf.dt_vencto > mf.dt_emissao), tpccP.cd_cta, tpccA.cd_cta) as cd_cta")
                 + QString::fromLatin1(documentosDoPeriodo)
                       .arg(QStringLiteral(
                           "inner join cad_pessoa_efd cpe on (cpe.ID_NOSSA_EMPRESA = mc.id_empresa)"
                           " left join tab_plano_conta_contab tpccA on (tpccA.id_plano_conta_contab = tno.id_plano_conta_contab)"
                           " left join tab_plano_conta_contab tpccP on (tpccP.id_plano_conta_contab = tno.id_plano_conta_contab_prazo)"))
                 + QLatin1String(regimePorDocumento),
             ParametrosPeriodoEfdContrib(g));
         !r.eof(); r.next())
        contas.insert(r[0].asInteger(), r[1].asString());
    return contas;
}

int AtualizaContaDocumentos(GeracaoEfdContrib& g)
{
    const QHash<int, QString> contas = ContasContabeisDocumentos(g);
    if (contas.isEmpty())
        return 0;
    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Atualizando documentos..."),
                    QStringLiteral("Aguarde o processamento..."), 0, 1);
    // The code is bound, never quoted into the statement; a document that
    // already carries its account is left as it is.
    platform::db::MergeBatch lote(*g.tr, QStringLiteral("MOV_NF_COMERCIO"),
                                  {{QStringLiteral("ID_NF_COMERCIO"), QStringLiteral("integer")},
                                   {QStringLiteral("CD_CTA"), QStringLiteral("varchar(255)")}},
                                  false);
    QList<int> ids = contas.keys();
    std::sort(ids.begin(), ids.end());
    for (int id : ids)
        lote.add({id, contas.value(id)});
    lote.send();
    g.tr->commitWork();
    IncrementaProgresso();
    return int(contas.size());
}

}  // namespace fiscal::efdcontrib
