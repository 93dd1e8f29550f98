#include "fiscal/UnAtualizaCabecalho.h"

#include "fiscal/UnLinhasCalculo.h"
#include "fiscal/UnMotorFiscal.h"
#include "fiscal/UnValoresEmissao.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresNatureza.h"

#include <QSet>
#include <QStringList>
#include <QVariant>

#include <map>

using platform::ui::refuse;

namespace fiscal {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::firstRow;
using platform::db::scalarOr;
using platform::db::Params;
using platform::db::dec;
using platform::db::exec;
using platform::db::open;

namespace {

const QString kLocalEntrega = QStringLiteral("Local de Entrega:");
constexpr int kFinalidadeSemLocalEntrega = -265;
constexpr int kModeloNFe = 55;
constexpr int kModeloNFSe = 99;
// Contingency emission forms of option code 3: each state is served by
// one of the two contingency services.
constexpr int kFormaEmissaoContingenciaAN = -253;
constexpr int kFormaEmissaoContingenciaRS = -254;
constexpr int kSugerirComissaoRecebimento = 5;

// A nullable integer column as the value to write back: NULL stays NULL.
// The header and its reads run on the forms' transaction; the parameters and
// registers the step only reads, on the general one.
Transaction& formulariosCabecalho() { return shared::mainConnection().IBTransaction; }
Transaction& geralCabecalho() { return shared::mainConnection().IBT_Gen; }

QVariant inteiroOuNulo(const Rows& row, const QString& coluna)
{
    if (row[coluna].isNull())
        return QVariant();
    return row[coluna].asInteger();
}

QVariant valorOuNulo(const Rows& row, const QString& coluna)
{
    if (row[coluna].isNull())
        return QVariant();
    return dec(row[coluna].asDecimal());
}

QVariant dataOuNula(const QDate& data) { return data.isValid() ? QVariant(data) : QVariant(); }

QDate data(const Rows& row, const QString& coluna)
{
    if (row[coluna].isNull())
        return QDate();
    return row[coluna].asDateTime().date();
}

// The states whose contingency service is the first of the two.
bool estadoContingenciaAN(const QString& uf)
{
    static const QStringList estados = {"AC", "AL", "AP", "MG", "PB", "RJ", "RS", "RO", "RR", "SC", "SE", "SP", "TO", "DF"};
    return estados.contains(uf.trimmed());
}

// A duplicate-document link: an id already made stays; otherwise 0 (still
// to be made) when the operation type names a duplicate type, else NULL.
QVariant vinculoDuplicata(const Rows& cab, const QString& coluna, const Rows& nat, const QString& colunaNat)
{
    if (!cab[coluna].isNull() && cab[coluna].asInteger() != 0)
        return cab[coluna].asInteger();
    if (nat[colunaNat].asInteger() == 0)
        return QVariant();
    return cab[coluna].isNull() ? QVariant(0) : QVariant(cab[coluna].asInteger());
}

// The series range each emission form allows; a series that is no number
// is outside every range.
void verificaSerie(int idFormaEmissao, const QString& serieTexto)
{
    const int codigo = scalarOr<QString>(geralCabecalho(),
                                         QStringLiteral(" select CD_OPCAO_TABELA from tab_opcao_tabela where id_opcao_tabela = :id"),
                                         {{"id", idFormaEmissao}}, QString())
                           .trimmed()
                           .toInt();
    bool numero = false;
    const int serie = serieTexto.trimmed().toInt(&numero);
    if (codigo == 3 && (!numero || serie < 900))
        refuse(QStringLiteral("A série para emissão de NF-e de Contingência SCAN deve ser de 900 a 999."));
    if (codigo == 1 && (!numero || serie >= 900))
        refuse(QStringLiteral("A série para emissão de NF-e Normal deve ser de 1 a 899."));
    if (codigo == 5 && (!numero || serie >= 890))
        refuse(QStringLiteral(
            "A série para emissão de NF-e de Contingência em Formulário de Segurança deve ser de 1 a 899."));
}

// The NF-e control row of the document: its settings are taken from the
// system parameters while it has no access key; the series check runs
// before anything is written, so a refusal leaves no new row.
void atualizaRegistroNFe(int idNfComercio, const Rows& cab, const Rows& nat)
{
    auto& conexao = shared::mainConnection();
    const Rows param = firstRow(geralCabecalho(),
                                QStringLiteral(" Select tp.ID_FORMATO_IMP_DANFE, tp.ID_AMBIENTE_NFE, tp.NO_VERSAO_EMISSOR_NFE,"
                                               " tp.ID_FORMA_EMISSAO_NFE, tot.CD_OPCAO_TABELA from tab_parametro tp"
                                               " inner join tab_opcao_tabela tot on (tot.id_opcao_tabela = tp.ID_FORMA_EMISSAO_NFE)"
                                               " where tp.id_parametro = 1"));
    // Only the settings missing are named, as their register labels them;
    // the menus stay closed while an operation is open, so the message says
    // how to reach them.
    // Read apart from the emission option's join, which finds no row
    // without a type of emission.
    const Rows ajustes = firstRow(geralCabecalho(),
                                  QStringLiteral(" Select ID_FORMATO_IMP_DANFE, ID_AMBIENTE_NFE, NO_VERSAO_EMISSOR_NFE,"
                                                 " ID_FORMA_EMISSAO_NFE from tab_parametro where id_parametro = 1"));
    QStringList faltam;
    for (const auto& [coluna, rotulo] :
         {std::pair{"ID_FORMATO_IMP_DANFE", "Formato de impressão da DANFE"}, std::pair{"ID_AMBIENTE_NFE", "Ambiente"},
          std::pair{"NO_VERSAO_EMISSOR_NFE", "Versão do aplicativo emissor da NF-e"},
          std::pair{"ID_FORMA_EMISSAO_NFE", "Tipo de Emissão"}})
        if (ajustes.eof() || ajustes[coluna].asString().trimmed().isEmpty())
            faltam << QLatin1Char('"') + QString::fromUtf8(rotulo) + QLatin1Char('"');
    if (!faltam.isEmpty())
        refuse(QStringLiteral("Informe as configurações gerais para Nota Fiscal Eletrônica: %1, na aba 5. Documentos Fiscais > "
                              "5A. NF-e das Configurações Gerais.\rOs menus ficam bloqueados com a operação aberta: feche a "
                              "operação e abra Arquivo > Configurações Gerais.")
                   .arg(faltam.join(QStringLiteral(", "))));

    const Rows nfe = firstRow(formulariosCabecalho(),
                              QStringLiteral(" select first 1 ID_NFE, CD_CHAVE_ACESSO_NFE, ID_FORMA_EMISSAO_NFE from mov_nfe"
                                             " where id_nf_comercio = :id order by id_nfe desc"),
                              {{"id", idNfComercio}});
    const bool temChave = !nfe.eof() && !nfe["CD_CHAVE_ACESSO_NFE"].asString().trimmed().isEmpty();

    int formaEmissao = 0;
    if (temChave) {
        formaEmissao = nfe["ID_FORMA_EMISSAO_NFE"].asInteger();
    } else if (param["CD_OPCAO_TABELA"].asString().trimmed() == QLatin1String("3")) {
        const QString uf = scalarOr<QString>(geralCabecalho(),
                                             QStringLiteral(" select tc.sg_estado from cad_end_pessoa cep inner join tab_cidade tc"
                                                            " on (tc.id_cidade = cep.id_cidade) where cep.id_pessoa = :id"
                                                            " and cep.st_fatura = 'S'"),
                                             {{"id", cab["ID_EMPRESA"].asInteger()}}, QString());
        formaEmissao = estadoContingenciaAN(uf) ? kFormaEmissaoContingenciaAN : kFormaEmissaoContingenciaRS;
    } else {
        formaEmissao = param["ID_FORMA_EMISSAO_NFE"].asInteger();
    }

    if (formaEmissao != 0 && nat["ST_IMPRIME_NOTA"].asString() == QLatin1String("S"))
        verificaSerie(formaEmissao, cab["DS_SERIE_NF"].asString());

    // A row with an access key was sent as it is: its settings stay.
    if (temChave)
        return;

    const Rows processo = firstRow(
        geralCabecalho(), QStringLiteral(" select ID_OPCAO_TABELA from tab_opcao_tabela where id_tabela = 44 and cd_opcao_tabela = '0'"));
    const QString categoria = scalarOr<QString>(geralCabecalho(), QStringLiteral(" select ct_categoria from cad_pessoa where id_pessoa = :id"),
                                                {{"id", cab["ID_DESTINATARIO_REMETENTE"].asInteger()}}, QString());

    const QString sql =
        !nfe.eof()
            ? QStringLiteral(" update mov_nfe set ID_NF_COMERCIO = :nf, ID_FORMATO_IMP_DANFE = :formato,"
                             " ID_AMBIENTE_NFE = :ambiente, NO_VERSAO_EMISSOR_NFE = :versao,"
                             " ID_FINALIDADE_NFE = :finalidade, ID_FORMA_EMISSAO_NFE = :forma,"
                             " ID_PROCESSO_EMISSAO_NFE = :processo, CD_OP_CONSUMIDOR_FINAL = :consumidor,"
                             " ID_INDIC_PRES_COMPRADOR = :presenca where ID_NFE = :id_nfe")
            : QStringLiteral(" insert into mov_nfe (ID_NF_COMERCIO, ID_FORMATO_IMP_DANFE, ID_AMBIENTE_NFE,"
                             " NO_VERSAO_EMISSOR_NFE, ID_FINALIDADE_NFE, ID_FORMA_EMISSAO_NFE, ID_PROCESSO_EMISSAO_NFE,"
                             " CD_OP_CONSUMIDOR_FINAL, ID_INDIC_PRES_COMPRADOR) values (:nf, :formato, :ambiente,"
                             " :versao, :finalidade, :forma, :processo, :consumidor, :presenca)");
    Params p{{"nf", idNfComercio},
             {"formato", param["ID_FORMATO_IMP_DANFE"].asInteger()},
             {"ambiente", param["ID_AMBIENTE_NFE"].asInteger()},
             {"versao", param["NO_VERSAO_EMISSOR_NFE"].asString()},
             {"finalidade", inteiroOuNulo(nat, QStringLiteral("ID_FINALIDADE_NFE"))},
             {"forma", formaEmissao},
             {"processo", !processo.eof() ? QVariant(processo["ID_OPCAO_TABELA"].asInteger()) : QVariant()},
             {"consumidor", categoria == QLatin1String("C") ? 1 : 0},
             {"presenca", inteiroOuNulo(nat, QStringLiteral("ID_INDIC_PRES_COMPRADOR"))}};
    if (!nfe.eof())
        p.emplace_back(QStringLiteral("id_nfe"), nfe["ID_NFE"].asInteger());
    exec(conexao.IBTransaction, sql, p);
}

// The credit a Simples Nacional company passes on, told in the fiscal
// message when the document has items of CSOSN 101.
// Whether a line of the document is of CSOSN 101 (under Calcular, as the
// product step left it).
bool temCsosn101(int idNfComercio)
{
    const LinhasCalculo* retidas = LinhasDoCalculo(idNfComercio);
    if (!retidas)
        return platform::db::exists(formulariosCabecalho(),
                                    QStringLiteral(" select 1 from mov_nf_comercio_item mci where mci.id_nf_comercio = :id"
                                                   " and mci.cd_csosn = '101'"),
                                    {{"id", idNfComercio}});
    for (Rows l = open(formulariosCabecalho(),
                       QStringLiteral("select id_nf_comercio_item, cd_csosn from mov_nf_comercio_item"
                                      " where id_nf_comercio = :id"),
                       {{"id", idNfComercio}});
         !l.eof(); l.next())
        if (retidas->texto(l[0].asInteger(), QStringLiteral("cd_csosn"), l[1]).trimmed() == QLatin1String("101"))
            return true;
    return false;
}

QString textoCreditoSimples(int idNfComercio, int idEmpresa, Decimal vlTotalNf)
{
    if (!temCsosn101(idNfComercio))
        return QString();
    const Rows empresa = firstRow(geralCabecalho(),
                                  QStringLiteral(" select po_credito_icms, id_regime_tributario from cad_pessoa where id_pessoa = :id"),
                                  {{"id", idEmpresa}});
    if (empresa["id_regime_tributario"].asInteger() != -158)
        return QString();
    const Decimal po = empresa["po_credito_icms"].asDecimal();
    const Decimal credito = vlTotalNf * po / Decimal(100);
    return QStringLiteral("DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL, COM DIREITO A CRÉDITO DE ICMS NA "
                          "ALÍQUOTA DE ")
           + po.toSql().replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral("% - VALOR DO CRÉDITO R$ ")
           + platform::formatFloat(credito, QStringLiteral("###,###,##0.00"))
           + QStringLiteral(" E NÃO GERA DIREITO A CRÉDITO FISCAL DE ISS E IPI;");
}

void atualizaRegistroNFSe(int idNfComercio)
{
    auto& conexao = shared::mainConnection();
    const std::optional<int> nfse =
        platform::db::scalar<int>(conexao.IBTransaction,
                                  QStringLiteral(" select first 1 ID_NFSE from mov_nfse where id_nf_comercio = :id order by id_nfse desc"),
                                  {{"id", idNfComercio}});
    if (nfse)
        exec(conexao.IBTransaction, QStringLiteral(" update mov_nfse set ID_NF_COMERCIO = :nf where ID_NFSE = :id"),
             {{"nf", idNfComercio}, {"id", *nfse}});
    else
        exec(conexao.IBTransaction, QStringLiteral(" insert into mov_nfse (ID_NF_COMERCIO) values (:nf)"), {{"nf", idNfComercio}});
}

// The product lines that become installments: all but those whose CFOP
// belongs to no operation type with a financial effect (lines without CFOP
// stay), with their IPI and ICMS-ST.
Decimal totalItensSemFinanceiro(int idNfComercio)
{
    if (const LinhasCalculo* retidas = LinhasDoCalculo(idNfComercio)) {
        // Under Calcular the lines' CFOP, IPI and ICMS-ST as the product step
        // left them; the CFOPs of the types with a financial effect read once.
        QSet<QString> financeiros;
        for (Rows n = open(formulariosCabecalho(),
                           QStringLiteral("select cd_cfop, cd_cfop2, cd_cfop3, cd_cfop4, cd_cfop5 from tab_nat_operacao"
                                          " where st_financeiro = 'S'"));
             !n.eof(); n.next())
            for (int c = 0; c < 5; ++c)
                if (!n[c].isNull())
                    financeiros.insert(n[c].asString().trimmed());
        Decimal total;
        for (Rows l = open(formulariosCabecalho(),
                           QStringLiteral("select id_nf_comercio_item, cd_cfop, vl_total, vl_ipi, vl_icms_subst"
                                          " from mov_nf_comercio_item where id_nf_comercio = :id"),
                           {{"id", idNfComercio}});
             !l.eof(); l.next()) {
            const int item = l[0].asInteger();
            if (retidas->nulo(item, QStringLiteral("cd_cfop"), l[1])
                || financeiros.contains(retidas->texto(item, QStringLiteral("cd_cfop"), l[1]).trimmed()))
                continue;
            total += l[2].asDecimal() + retidas->decimal(item, QStringLiteral("vl_ipi"), l[3])
                     + retidas->decimal(item, QStringLiteral("vl_icms_subst"), l[4]);
        }
        return total;
    }
    return scalarOr<Decimal>(
        formulariosCabecalho(),
        QStringLiteral(" select(SUM(Coalesce(mci.vl_total,0) + Coalesce(mci.vl_ipi,0) + Coalesce(mci.vl_icms_subst,0)))"
                       " as vl_total from mov_nf_comercio_item mci where mci.id_nf_comercio = :id"
                       " and mci.cd_cfop is not null"
                             " and (select count(*) from tab_nat_operacao nat where ((nat.cd_cfop = mci.cd_cfop) or"
                             " (nat.cd_cfop2 = mci.cd_cfop) or (nat.cd_cfop3 = mci.cd_cfop) or"
                             " (nat.cd_cfop4 = mci.cd_cfop) or (nat.cd_cfop5 = mci.cd_cfop))"
                             " and nat.st_financeiro = 'S') = 0"),
        {{"id", idNfComercio}}, Decimal());
}

bool ehS(const QString& flag) { return flag == QLatin1String("S"); }

}  // namespace

ResultadoCabecalho AtualizaCabecalhoCalculo(int idNfComercio, const ContextoCabecalho& ctx)
{
    auto& conexao = shared::mainConnection();
    ResultadoCabecalho resultado{ctx.idTpMovEstoqueControle, ctx.idNatOperacaoControle, QDate()};

    // A refusal half-way leaves nothing of this step, even outside the
    // calculation's own unit of work.
    platform::db::Savepoint passo(conexao.IBTransaction);

    const Rows cab = firstRow(conexao.IBTransaction,
                              QStringLiteral(" select ST_INCLUIR_FRETE_PARC, ST_IMPOSTO_ANTEC, TX_MSG_FISCO, ID_TP_MOV_ESTOQUE,"
                                             " ID_NAT_OPERACAO, ID_ST_NF, NO_MES_APURACAO_ICMS, NO_ANO_APURACAO_ICMS,"
                                             " DT_SAIDA_ENTRADA, DT_EMISSAO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, DS_SERIE_NF,"
                                             " VL_TOTAL_NF, ID_DOC_DUPLICA1, ID_DOC_DUPLICA2, ID_TP_FRETE, VL_FRETE, VL_SERVICO,"
                                             " ID_ATUALIZA_KIT, DT_AGENDAMENTO from mov_nf_comercio where id_nf_comercio = :id"),
                              {{"id", idNfComercio}});
    if (cab.eof())
        return resultado;

    const int idNatOperacao = cab["ID_NAT_OPERACAO"].asInteger();
    const Rows nat = firstRow(conexao.IBTransaction,
                              QStringLiteral(" select ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ID_FINALIDADE_NFE, ID_TP_MOV_ESTOQUE,"
                                             " ST_IMPRIME_NOTA, ID_INDIC_PRES_COMPRADOR, ID_TP_ENTE_GOVERNAMENTAL,"
                                             " ID_TP_OPERACAO_GOVERNAMENTAL, PO_REDUCAO_ALIQ_ENTE_GOVERN, ID_SUGERIR_COMISSAO,"
                                             " ID_NAT_OPER_DUP, ID_NAT_OPER_DUP_2 from tab_nat_operacao where id_nat_operacao = :id"),
                              {{"id", idNatOperacao}});
    const int idEmpresa = cab[QStringLiteral("ID_EMPRESA")].asInteger();
    const int idDestinatario = cab[QStringLiteral("ID_DESTINATARIO_REMETENTE")].asInteger();
    const int modeloFiscal = nat[QStringLiteral("ID_MODELO_DOC_FISCAL")].asInteger();

    // 1. First-installment flags.
    QString incluirFreteParc = cab[QStringLiteral("ST_INCLUIR_FRETE_PARC")].asString();
    QString impostoAntec = cab[QStringLiteral("ST_IMPOSTO_ANTEC")].asString();
    if (incluirFreteParc.isEmpty())
        incluirFreteParc = QStringLiteral("N");
    if (impostoAntec.isEmpty())
        impostoAntec = QStringLiteral("N");

    // 2. Delivery place, once.
    QString msgFisco = cab[QStringLiteral("TX_MSG_FISCO")].asString();
    if (nat[QStringLiteral("ID_MODELO_DOC")].asInteger() != 0 && modeloFiscal != 0
        && nat[QStringLiteral("ID_FINALIDADE_NFE")].asInteger() != kFinalidadeSemLocalEntrega) {
        const QString entrega = RetornaEnderecoEntrega(idDestinatario);
        if (!entrega.isEmpty() && !msgFisco.contains(kLocalEntrega))
            msgFisco = entrega + QStringLiteral("\r\n") + msgFisco;
    }

    // 3. Stock movement type, while the document is open.
    int tpMovEstoque = cab[QStringLiteral("ID_TP_MOV_ESTOQUE")].asInteger();
    const int tpMovNatureza = nat[QStringLiteral("ID_TP_MOV_ESTOQUE")].asInteger();
    // The type the document had when shown; a caller that did not tell it
    // (no form: 0) has the stored one, so a type already right is no change.
    const int tpMovAnterior = ctx.idTpMovEstoqueControle != 0 ? ctx.idTpMovEstoqueControle : tpMovEstoque;
    if (cab[QStringLiteral("ID_ST_NF")].asInteger() == 1 && tpMovNatureza != tpMovAnterior) {
        if (idNatOperacao == ctx.idNatOperacaoControle) {
            platform::ui::showInfo(QStringLiteral("ATENÇÃO: O tipo de movimento de estoque deste documento será mantido como ")
                                   + RetornaDescricaoTipoMovEstoque(tpMovEstoque) + QStringLiteral(", diferente do padrão ")
                                   + RetornaDescricaoTipoMovEstoque(tpMovNatureza)
                                   + QStringLiteral(" desta Natureza de Operação."));
        } else {
            platform::ui::showInfo(QStringLiteral("ATENÇÃO: O tipo de movimento de estoque será alterado de ")
                                   + RetornaDescricaoTipoMovEstoque(tpMovAnterior) + QStringLiteral(" para ")
                                   + RetornaDescricaoTipoMovEstoque(tpMovNatureza)
                                   + QStringLiteral(", conforme o padrão para esta Natureza de Operação."));
            tpMovEstoque = tpMovNatureza;
            resultado.idTpMovEstoqueControle = tpMovNatureza;
        }
        resultado.idNatOperacaoControle = idNatOperacao;
    }

    // 4. ICMS period from the entry/exit date; without that date there is
    // no period to take.
    const QDate dtSaidaEntrada = data(cab, QStringLiteral("DT_SAIDA_ENTRADA"));
    const QDate dtEmissao = data(cab, QStringLiteral("DT_EMISSAO"));
    QVariant mesApuracao = inteiroOuNulo(cab, QStringLiteral("NO_MES_APURACAO_ICMS"));
    QVariant anoApuracao = inteiroOuNulo(cab, QStringLiteral("NO_ANO_APURACAO_ICMS"));
    if (mesApuracao.isNull() && dtSaidaEntrada.isValid())
        mesApuracao = dtSaidaEntrada.month();
    if (anoApuracao.isNull() && dtSaidaEntrada.isValid())
        anoApuracao = dtSaidaEntrada.year();

    // 5. Tax sums of the items (under Calcular, as the product step left them).
    const QStringList colunasSomadas{QStringLiteral("vl_pis"),      QStringLiteral("vl_cofins"),
                                     QStringLiteral("VL_FCP"),      QStringLiteral("VL_FCPST"),
                                     QStringLiteral("VL_IPIDEVOL"), QStringLiteral("VL_FCPUFDEST"),
                                     QStringLiteral("vl_imposto_importacao")};
    std::map<QString, Decimal> somas;
    if (const LinhasCalculo* retidas = LinhasDoCalculo(idNfComercio)) {
        const std::vector<Decimal> s = retidas->somas(colunasSomadas);
        for (qsizetype c = 0; c < colunasSomadas.size(); ++c)
            somas[colunasSomadas.at(c)] = s[size_t(c)];
    } else {
        const Rows r = firstRow(conexao.IBTransaction,
                                QStringLiteral(" select Coalesce(sum(mci.vl_pis), 0) as vl_pis, Coalesce(sum(mci.vl_cofins), 0) as"
                                               " vl_cofins, Coalesce(sum(mci.VL_FCP), 0) as VL_FCP, Coalesce(sum(mci.VL_FCPST), 0)"
                                               " as VL_FCPST, Coalesce(sum(mci.VL_IPIDEVOL), 0) as VL_IPIDEVOL,"
                                               " Coalesce(sum(mci.VL_FCPUFDEST), 0) as VL_FCPUFDEST,"
                                               " Coalesce(sum(mci.vl_imposto_importacao), 0) as vl_imposto_importacao"
                                               " from mov_nf_comercio_item mci where mci.id_nf_comercio = :id"),
                                {{"id", idNfComercio}});
        for (const QString& coluna : colunasSomadas)
            somas[coluna] = r[coluna].asDecimal();
    }
    Decimal vlPis = somas[QStringLiteral("vl_pis")];
    Decimal vlCofins = somas[QStringLiteral("vl_cofins")];

    // 6. Book-keeping date: entries on their entry date, exits on emission.
    const bool entrada = tpMovEstoque == 1 || tpMovEstoque == 3 || tpMovEstoque == 5;
    resultado.dtSintegra = entrada ? dtSaidaEntrada : dtEmissao;

    // 7. NF-e control row and the Simples credit text.
    const Decimal vlTotalNf = cab[QStringLiteral("VL_TOTAL_NF")].asDecimal();
    if (modeloFiscal == kModeloNFe) {
        atualizaRegistroNFe(idNfComercio, cab, nat);
        msgFisco += textoCreditoSimples(idNfComercio, idEmpresa, vlTotalNf);
    }

    // 8. NFS-e control row, unless the company issues through the national
    // system (which registers its own).
    if (modeloFiscal == kModeloNFSe && !EmissorNacionalNFSe(idEmpresa))
        atualizaRegistroNFSe(idNfComercio);

    // 9. Copies from the operation type.
    const QString baseComissaoOutros =
        nat[QStringLiteral("ID_SUGERIR_COMISSAO")].asInteger() == kSugerirComissaoRecebimento
            ? QStringLiteral("R")
            : scalarOr<QString>(geralCabecalho(), QStringLiteral(" Select TP_BASE_COMISSAO_OUTROS from tab_parametro where id_parametro = 1"),
                                {}, QString());

    // 10. Duplicate-document links.
    const QVariant duplica1 = vinculoDuplicata(cab, QStringLiteral("ID_DOC_DUPLICA1"), nat, QStringLiteral("ID_NAT_OPER_DUP"));
    const QVariant duplica2 = vinculoDuplicata(cab, QStringLiteral("ID_DOC_DUPLICA2"), nat, QStringLiteral("ID_NAT_OPER_DUP_2"));

    // 11. The amount the installments are made from.
    Decimal vlFinanceiro;
    if (ctx.sLancarDuplicata != QLatin1String("N")) {
        vlFinanceiro = vlTotalNf - totalItensSemFinanceiro(idNfComercio);
        if (cab[QStringLiteral("ID_TP_FRETE")].asInteger() != 1 && RetornaNatOperacaoSomarFreteFOB(idNatOperacao) != QLatin1String("S"))
            vlFinanceiro -= cab[QStringLiteral("VL_FRETE")].asDecimal();
    }

    // 12. Taxes on services, where both the company and the type bear them
    // (PIS and COFINS while they exist).
    const Decimal vlServico = cab[QStringLiteral("VL_SERVICO")].asDecimal();
    const Decimal cem(100);
    QVariant vlCsll, vlIr;
    const bool pisCofins = !PisCofinsExtintos(dtEmissao);
    if (pisCofins && ehS(ctx.sEmpTribPis) && ehS(ctx.sOperacaoTributaPis))
        vlPis += vlServico * ctx.poPisEmpresa / cem;
    if (pisCofins && ehS(ctx.sEmpTribCofins) && ehS(ctx.sOperacaoTributaCofins))
        vlCofins += vlServico * ctx.poCofinsEmpresa / cem;
    if (ehS(ctx.sEmpTribCsll) && ehS(ctx.sOperacaoTributaCsll))
        vlCsll = QVariant::fromValue(vlServico * ctx.poCsllEmpresa / cem);
    if (ehS(ctx.sEmpTribIr) && ehS(ctx.sOperacaoTributaIr))
        vlIr = QVariant::fromValue(vlServico * ctx.poIrpjEmpresa / cem);

    // 13. Kit-update link.
    int idAtualizaKit = cab[QStringLiteral("ID_ATUALIZA_KIT")].asInteger();
    const bool kitNulo = cab[QStringLiteral("ID_ATUALIZA_KIT")].isNull();
    bool gravaKit = false;
    if (idAtualizaKit == 0 && RetornaNatOperacaoUsarIDOperEvento(idNatOperacao) == QLatin1String("S")) {
        idAtualizaKit = idNfComercio;
        gravaKit = true;
    }

    // 14. Scheduling date not before the emission.
    QDate dtAgendamento = data(cab, QStringLiteral("DT_AGENDAMENTO"));
    if (dtEmissao.isValid() && (!dtAgendamento.isValid() || dtEmissao > dtAgendamento))
        dtAgendamento = dtEmissao;

    // 15. The header, in one statement.
    const QString sql = QStringLiteral(
                 " update mov_nf_comercio set ST_INCLUIR_FRETE_PARC = :frete_parc, ST_IMPOSTO_ANTEC = :imposto_antec,"
                 " TX_MSG_FISCO = :msg_fisco, ID_TP_MOV_ESTOQUE = :tp_mov, NO_MES_APURACAO_ICMS = :mes,"
                 " NO_ANO_APURACAO_ICMS = :ano, VL_PIS = :pis, VL_COFINS = :cofins, VL_FCP = :fcp, VL_FCPST = :fcpst,"
                 " VL_IPIDEVOL = :ipidevol, VL_FCPUFDEST = :fcpufdest, VL_IMPOSTO_IMPORTACAO = :importacao,"
                 " DT_SINTEGRA = :sintegra, ID_MODELO_DOC = :modelo, ID_MODELO_DOC_FISCAL = :modelo_fiscal,"
                 " ID_TP_ENTE_GOVERNAMENTAL = :ente, ID_TP_OPERACAO_GOVERNAMENTAL = :oper_govern,"
                 " PO_REDUCAO_ALIQ_ENTE_GOVERN = :reducao_govern, TP_BASE_COMISSAO_OUTROS = :base_comissao,"
                 " ID_DOC_DUPLICA1 = :duplica1, ID_DOC_DUPLICA2 = :duplica2, VL_FINANCEIRO = :financeiro,")
             + QString::fromLatin1(vlCsll.isNull() ? "" : " VL_CSLL = :csll,")
             + QString::fromLatin1(vlIr.isNull() ? "" : " VL_IR = :ir,")
             + QStringLiteral(" ID_ATUALIZA_KIT = :kit, DT_AGENDAMENTO = :agendamento where id_nf_comercio = :id");
    Params p;
    p.emplace_back(QStringLiteral("id"), idNfComercio);
    p.emplace_back(QStringLiteral("frete_parc"), incluirFreteParc);
    p.emplace_back(QStringLiteral("imposto_antec"), impostoAntec);
    p.emplace_back(QStringLiteral("msg_fisco"), msgFisco.isEmpty() ? QVariant() : QVariant(msgFisco));
    p.emplace_back(QStringLiteral("tp_mov"), tpMovEstoque);
    p.emplace_back(QStringLiteral("mes"), mesApuracao);
    p.emplace_back(QStringLiteral("ano"), anoApuracao);
    p.emplace_back(QStringLiteral("pis"), dec(vlPis));
    p.emplace_back(QStringLiteral("cofins"), dec(vlCofins));
    for (const char* coluna : {"VL_FCP", "VL_FCPST", "VL_IPIDEVOL", "VL_FCPUFDEST"})
        p.emplace_back(QString::fromLatin1(coluna).mid(3).toLower(), dec(somas[QString::fromLatin1(coluna)]));
    p.emplace_back(QStringLiteral("importacao"), dec(somas[QStringLiteral("vl_imposto_importacao")]));
    p.emplace_back(QStringLiteral("sintegra"), dataOuNula(resultado.dtSintegra));
    p.emplace_back(QStringLiteral("modelo"), inteiroOuNulo(nat, QStringLiteral("ID_MODELO_DOC")));
    p.emplace_back(QStringLiteral("modelo_fiscal"), inteiroOuNulo(nat, QStringLiteral("ID_MODELO_DOC_FISCAL")));
    p.emplace_back(QStringLiteral("ente"), inteiroOuNulo(nat, QStringLiteral("ID_TP_ENTE_GOVERNAMENTAL")));
    p.emplace_back(QStringLiteral("oper_govern"), inteiroOuNulo(nat, QStringLiteral("ID_TP_OPERACAO_GOVERNAMENTAL")));
    p.emplace_back(QStringLiteral("reducao_govern"), valorOuNulo(nat, QStringLiteral("PO_REDUCAO_ALIQ_ENTE_GOVERN")));
    p.emplace_back(QStringLiteral("base_comissao"), baseComissaoOutros.isEmpty() ? QVariant() : QVariant(baseComissaoOutros));
    p.emplace_back(QStringLiteral("duplica1"), duplica1);
    p.emplace_back(QStringLiteral("duplica2"), duplica2);
    p.emplace_back(QStringLiteral("financeiro"), dec(vlFinanceiro));
    if (!vlCsll.isNull())
        p.emplace_back(QStringLiteral("csll"), vlCsll);
    if (!vlIr.isNull())
        p.emplace_back(QStringLiteral("ir"), vlIr);
    p.emplace_back(QStringLiteral("kit"), kitNulo && !gravaKit ? QVariant() : QVariant(idAtualizaKit));
    p.emplace_back(QStringLiteral("agendamento"), dataOuNula(dtAgendamento));
    exec(conexao.IBTransaction, sql, p);

    passo.release();
    return resultado;
}

}  // namespace fiscal
