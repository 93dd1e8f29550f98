#include "fiscal/UnLeitoresFiscais.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"

#include <QStringList>

using platform::Decimal;
using platform::db::Params;

namespace {

platform::db::Rows lfLinha(const QString& sql, const Params& p)
{
    return platform::db::firstRow(shared::mainConnection().IBT_Gen, sql, p);
}

QString lfTexto(const QString& sql, const Params& p)
{
    const platform::db::Rows r = lfLinha(sql, p);
    return r.eof() || r[0].isNull() ? QString() : r[0].asString();
}

int lfInteiro(const QString& sql, const Params& p)
{
    const platform::db::Rows r = lfLinha(sql, p);
    return r.eof() || r[0].isNull() ? 0 : r[0].asInteger();
}

Decimal lfDecimal(const QString& sql, const Params& p)
{
    const platform::db::Rows r = lfLinha(sql, p);
    return r.eof() || r[0].isNull() ? Decimal() : r[0].asDecimal();
}

// One column of the row of a table by its integer key; the names are
// this file's own.
QString lfColuna(const char* coluna, const char* tabela, const char* chave)
{
    return QStringLiteral("select %1 from %2 where %3 = :id")
        .arg(QString::fromLatin1(coluna), QString::fromLatin1(tabela), QString::fromLatin1(chave));
}

QString lfPessoaTexto(const char* coluna, int id) { return lfTexto(lfColuna(coluna, "cad_pessoa", "id_pessoa"), {{"id", id}}); }
int lfPessoaInteiro(const char* coluna, int id) { return lfInteiro(lfColuna(coluna, "cad_pessoa", "id_pessoa"), {{"id", id}}); }
Decimal lfPessoaDecimal(const char* coluna, int id) { return lfDecimal(lfColuna(coluna, "cad_pessoa", "id_pessoa"), {{"id", id}}); }
QString lfNaturezaTexto(const char* coluna, int id)
{
    return lfTexto(lfColuna(coluna, "tab_nat_operacao", "id_nat_operacao"), {{"id", id}});
}
int lfNaturezaInteiro(const char* coluna, int id)
{
    return lfInteiro(lfColuna(coluna, "tab_nat_operacao", "id_nat_operacao"), {{"id", id}});
}

// The address of the person flagged by one of the fixed flag columns.
QString lfEndereco(const char* coluna, const QString& flag)
{
    return QStringLiteral("select %1 from cad_end_pessoa cep"
                          " left join tab_cidade tc on tc.id_cidade = cep.id_cidade"
                          " where cep.id_pessoa = :id and cep.%2 = 'S'")
        .arg(QString::fromLatin1(coluna), flag);
}

const QString& lfFlagEndereco(const QString& coluna)
{
    return shared::checkedChoice(coluna, {"st_fatura", "st_entrega", "st_cobranca", "st_corresp"}, "Column");
}

}  // namespace

bool EmitenteNFSe(int idPessoa) { return lfPessoaTexto("st_emitente_nfse", idPessoa) == QLatin1String("S"); }
Decimal RetornaAliquotaISSPessoa(int idPessoa) { return lfPessoaDecimal("po_aliquota_iss", idPessoa); }
Decimal RetornaRetencaoIRPessoa(int idPessoa) { return lfPessoaDecimal("PO_RETENCAO_IR", idPessoa); }
int RetornaRegimeTributario(int idPessoa) { return lfPessoaInteiro("id_regime_tributario", idPessoa); }
int RetornaRegimeTributarioFederal(int idPessoa) { return lfPessoaInteiro("ID_REGIME_TRIBUTARIO_FEDERAL", idPessoa); }
QString RetornaRNTRC(int idPessoa) { return lfPessoaTexto("cd_rntrc", idPessoa); }
QString IncluirValorProdutosBaseISS(int idPessoa) { return lfPessoaTexto("ST_INCLUIR_VALOR_PROD_BASE_ISS", idPessoa); }
QString RegimeSimplesHibrido(int idPessoa) { return lfPessoaTexto("ST_REGIME_TRIBUT_SIMPLES_HIBRID", idPessoa); }

QString RetornaCategoriaEmpresaCNPJ(const QString& cnpj)
{
    return lfTexto(QStringLiteral("select ct_empresa from cad_pessoa where no_cnpj_cpf = :cnpj"), {{"cnpj", cnpj}});
}

int RetornaEscritorioContabil(int idEmpresa)
{
    return lfInteiro(lfColuna("id_escritorio_contab", "cad_pessoa_efd", "id_nossa_empresa"), {{"id", idEmpresa}});
}

int RetornaQtdeInscricoesST(int idEmpresa)
{
    return lfInteiro(QStringLiteral("select count(*) from tab_ie_st where id_nossa_empresa = :id"), {{"id", idEmpresa}});
}

QString RetornaIndicadorEscala(int idProduto, int idPessoa)
{
    const bool pessoa = lfPessoaTexto("ST_CLAU_23_CONV_52_2017", idPessoa) == QLatin1String("S");
    const bool produto = lfTexto(lfColuna("ST_ANEXO_27_CONV_52_2017", "cad_produto", "id_produto"), {{"id", idProduto}})
                         == QLatin1String("S");
    return pessoa && produto ? QStringLiteral("N") : QStringLiteral("S");
}

int RetornaMunicipioFatura(int idPessoa) { return lfInteiro(lfEndereco("tc.cd_municipio", QStringLiteral("st_fatura")), {{"id", idPessoa}}); }
int RetornaCidadeFatura(int idPessoa) { return lfInteiro(lfEndereco("cep.id_cidade", QStringLiteral("st_fatura")), {{"id", idPessoa}}); }
QString RetornaUFFatura(int idPessoa) { return lfTexto(lfEndereco("tc.sg_estado", QStringLiteral("st_fatura")), {{"id", idPessoa}}); }
int RetornaMunicipioEntrega(int idPessoa)
{
    return lfInteiro(lfEndereco("tc.cd_municipio", QStringLiteral("st_entrega")), {{"id", idPessoa}});
}
Decimal RetornaRetencaoISSEntrega(int idPessoa)
{
    return lfDecimal(lfEndereco("tc.PO_RETENCAO_ISS", QStringLiteral("st_entrega")), {{"id", idPessoa}});
}
QString RetornaReferenciaEntrega(int idPessoa)
{
    return lfTexto(lfEndereco("cep.txt_referencia", QStringLiteral("st_entrega")), {{"id", idPessoa}});
}
int RetornaEnderecoPorTipo(int idPessoa, const QString& colunaFlag)
{
    return lfInteiro(lfEndereco("cep.id_end_pessoa", lfFlagEndereco(colunaFlag)), {{"id", idPessoa}});
}
QString RetornaUFEnderecoPorTipo(int idPessoa, const QString& colunaFlag)
{
    return lfTexto(lfEndereco("tc.sg_estado", lfFlagEndereco(colunaFlag)), {{"id", idPessoa}});
}

QString RetornaEmailsNFe(int idPessoa)
{
    return lfTexto(QStringLiteral("select nm_e_mail from cad_contato_pessoa where id_pessoa = :id and st_email_nfe = 'S'"),
                   {{"id", idPessoa}});
}
QString RetornaEmailsCobranca(int idPessoa)
{
    return lfTexto(QStringLiteral("select nm_e_mail from cad_contato_pessoa where id_pessoa = :id and ST_CONTATO_COBRANCA = 'S'"),
                   {{"id", idPessoa}});
}

int RetornaMunicipioCidade(int idCidade) { return lfInteiro(lfColuna("cd_municipio", "tab_cidade", "id_cidade"), {{"id", idCidade}}); }
QString RetornaMunicipioCidadeTexto(int idCidade) { return lfTexto(lfColuna("cd_municipio", "tab_cidade", "id_cidade"), {{"id", idCidade}}); }
QString RetornaNomeCidade(int idCidade) { return lfTexto(lfColuna("nm_cidade", "tab_cidade", "id_cidade"), {{"id", idCidade}}); }
QString RetornaUFCidade(int idCidade) { return lfTexto(lfColuna("sg_estado", "tab_cidade", "id_cidade"), {{"id", idCidade}}); }
int RetornaCodigoUFCidade(int idCidade)
{
    return lfInteiro(QStringLiteral("select te.cd_estado from tab_cidade tc inner join tab_estado te on te.sg_estado = tc.sg_estado"
                                    " where tc.id_cidade = :id"),
                     {{"id", idCidade}});
}
int RetornaCodigoUF(const QString& uf) { return lfInteiro(QStringLiteral("select cd_estado from tab_estado where sg_estado = :uf"), {{"uf", uf}}); }
QString RetornaNomeEstado(const QString& uf)
{
    return lfTexto(QStringLiteral("select nm_estado from tab_estado where sg_estado = :uf"), {{"uf", uf}});
}
Decimal RetornaPercentualFCP(const QString& uf)
{
    return lfDecimal(QStringLiteral("select po_fcp from tab_estado where sg_estado = :uf"), {{"uf", uf}});
}

QString RetornaObservacaoNatureza(int id) { return lfNaturezaTexto("tx_observacoes", id); }
QString RetornaCFOPNatureza(int id) { return lfNaturezaTexto("CD_CFOP", id); }
QString RetornaCFOP4Natureza(int id) { return lfNaturezaTexto("CD_CFOP4", id); }
int RetornaFinalidadeNFe(int id) { return lfNaturezaInteiro("ID_FINALIDADE_NFE", id); }
QString RetornaConfigUniDANFE(int id) { return lfNaturezaTexto("ST_CONFIG_UNIDANFE", id); }
int RetornaModeloDocNatureza(int id) { return lfNaturezaInteiro("id_modelo_doc", id); }
int RetornaModeloDocFiscalNatureza(int id) { return lfNaturezaInteiro("id_modelo_doc_fiscal", id); }
QString TributaIBSCBSNatureza(int id) { return lfNaturezaTexto("ST_TRIB_IBS_CBS", id); }
QString CalculaImpostosNatureza(int id) { return lfNaturezaTexto("ST_CALCULAR_IMPOSTOS", id); }
int RetornaTipoNFCredito(int id) { return lfNaturezaInteiro("ID_TP_NF_CREDITO", id); }
int RetornaTipoNFDebito(int id) { return lfNaturezaInteiro("ID_TP_NF_DEBITO", id); }

QDate RetornaDataFinalIBPT()
{
    const platform::db::Rows r = lfLinha(QStringLiteral("select DT_FINAL_IBPT from tab_parametro"), {});
    return r.eof() || r[0].isNull() ? QDate() : r[0].asDate();
}
QString RetornaChaveIBPT() { return lfTexto(QStringLiteral("select CD_CHAVE_IBPT from tab_parametro where id_parametro = 1"), {}); }
QString EnviarNFeTransportadora() { return lfTexto(QStringLiteral("select ST_ENVIAR_NFE_TRANSP from tab_parametro"), {}); }
int RetornaFusoHorario() { return lfInteiro(QStringLiteral("select ID_FUSO_HORARIO from tab_parametro"), {}); }
QString RetornaHorarioVerao() { return lfTexto(QStringLiteral("select ST_HORARIO_DE_VERAO from tab_parametro"), {}); }

QString RetornaCodigoOpcaoTabela(int idOpcao)
{
    return lfTexto(lfColuna("cd_opcao_tabela", "tab_opcao_tabela", "id_opcao_tabela"), {{"id", idOpcao}});
}
QString RetornaIdOpcaoTabela(int idTabela, const QString& codigo)
{
    return lfTexto(QStringLiteral("select id_opcao_tabela from tab_opcao_tabela where id_tabela = :t and cd_opcao_tabela = :c"),
                   {{"t", idTabela}, {"c", codigo}});
}
QString RetornaDescricaoCategoriaConsumidor(const QString& codigo)
{
    return lfTexto(QStringLiteral("select ds_opcao_tabela from tab_opcao_tabela where id_tabela = 95 and cd_opcao_tabela = :c"),
                   {{"c", codigo}});
}
int RetornaFormaPagtoNFe(int id) { return lfInteiro(lfColuna("ID_TP_PAGTO_NFE", "fix_tp_pagto", "id_tp_pagto"), {{"id", id}}); }
QString RetornaDescricaoFormaPagto(int id) { return lfTexto(lfColuna("DS_TP_PAGTO", "fix_tp_pagto", "id_tp_pagto"), {{"id", id}}); }
QString RetornaMostraDuplicataNF(int id) { return lfTexto(lfColuna("st_mostra_dup_na_nf", "fix_tp_pagto", "id_tp_pagto"), {{"id", id}}); }
int RetornaTipoFinanceiroCFOP(const QString& cfop)
{
    return lfInteiro(QStringLiteral("select tp_financ_cfop from fix_cfop where cd_cfop = :c"), {{"c", cfop}});
}
QString UsarAliquotaEfetivaDifal(int id)
{
    return lfTexto(lfColuna("ST_USAR_ALIQ_EFET_ICMS_DIFAL", "tab_regra_icms", "id_regra_icms"), {{"id", id}});
}
QString ExisteConvenioProtocolo(int id)
{
    return lfTexto(lfColuna("ST_EXISTE_CONVENIO_PROTOCOLO", "tab_regra_icms", "id_regra_icms"), {{"id", id}});
}
Decimal RetornaAliquotaICMSUFDestino(int id)
{
    return lfDecimal(lfColuna("PO_ICMS_UF_DEST", "tab_regra_icms", "id_regra_icms"), {{"id", id}});
}

Decimal RetornaTotalIPIDevolvido(int id)
{
    return lfDecimal(QStringLiteral("select sum(VL_IPIDEVOL) from mov_nf_comercio_item where id_nf_comercio = :id"), {{"id", id}});
}
Decimal RetornaTotalFCPST(int id)
{
    return lfDecimal(QStringLiteral("select sum(VL_FCPST) from mov_nf_comercio_item where id_nf_comercio = :id"), {{"id", id}});
}
Decimal RetornaValorSaldoCliente(int id)
{
    return lfDecimal(QStringLiteral("select sum(f.VL_DOCUMENTO) from mov_financeiro f"
                                    " inner join cad_conta c on c.id_conta = f.id_conta"
                                    " inner join fix_tp_pagto tp on tp.id_tp_pagto = f.id_tp_pagto"
                                    " where f.id_nf_comercio = :id and tp.id_tp_pagto_nfe = -454"),
                     {{"id", id}});
}
QString RetornaChaveAcessoNFe(int id) { return lfTexto(lfColuna("cd_chave_acesso_nfe", "mov_nfe", "id_nf_comercio"), {{"id", id}}); }
QString RetornaChaveAcessoNFSe(int id) { return lfTexto(lfColuna("cd_chave_acesso_nfse", "mov_nfse", "id_nf_comercio"), {{"id", id}}); }
QString RetornaChaveEnvioDPS(int id) { return lfTexto(lfColuna("CD_CHAVE_ENVIO_DPS", "mov_nfse", "id_nf_comercio"), {{"id", id}}); }
int RetornaNaturezaItem(int idItem)
{
    return lfInteiro(QStringLiteral("select nc.id_nat_operacao from mov_nf_comercio_item i"
                                    " inner join mov_nf_comercio nc on nc.id_nf_comercio = i.id_nf_comercio"
                                    " where i.id_nf_comercio_item = :id"),
                     {{"id", idItem}});
}

Decimal RetornaAliquotaICMSUF(const QString& ufOrigem, const QString& ufDestino, const QDate& data)
{
    static const QStringList estados = {QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"),
                                        QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
                                        QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MT"), QStringLiteral("MS"),
                                        QStringLiteral("MG"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PR"),
                                        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RN"), QStringLiteral("RS"),
                                        QStringLiteral("RJ"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"),
                                        QStringLiteral("SP"), QStringLiteral("SE"), QStringLiteral("TO")};
    if (!estados.contains(ufOrigem) || !estados.contains(ufDestino))
        return Decimal();
    // Rates in tenths of a percent.
    auto taxa = [](int decimos) { return Decimal::fromScaled(decimos, -1); };
    if (ufOrigem != ufDestino) {
        static const QStringList sulSudeste = {QStringLiteral("MG"), QStringLiteral("PR"), QStringLiteral("RS"),
                                               QStringLiteral("RJ"), QStringLiteral("SC"), QStringLiteral("SP")};
        const bool origemSul = sulSudeste.contains(ufOrigem);
        const bool destinoSul = sulSudeste.contains(ufDestino);
        return taxa(origemSul && !destinoSul ? 70 : 120);
    }
    struct Interna {
        const char* uf;
        int base;
        QDate desde;
        int nova;
    };
    static const Interna internas[] = {
        {"ES", 170, {}, 0},   {"MT", 170, {}, 0},   {"MS", 170, {}, 0},   {"RS", 170, {}, 0},
        {"SC", 170, {}, 0},   {"GO", 170, QDate(2024, 4, 1), 190},        {"RO", 175, QDate(2024, 1, 12), 195},
        {"RN", 180, QDate(2025, 3, 20), 200},       {"AP", 180, {}, 0},   {"MG", 180, {}, 0},
        {"SP", 180, {}, 0},   {"CE", 180, QDate(2024, 1, 1), 200},        {"PB", 180, QDate(2024, 1, 1), 200},
        {"DF", 180, QDate(2024, 1, 21), 200},       {"PE", 180, QDate(2024, 1, 1), 205},
        {"AC", 190, {}, 0},   {"AL", 190, {}, 0},   {"PA", 190, {}, 0},   {"PR", 190, QDate(2024, 3, 18), 195},
        {"BA", 190, QDate(2024, 2, 7), 205},        {"AM", 200, {}, 0},   {"RJ", 200, {}, 0},
        {"RR", 200, {}, 0},   {"TO", 200, {}, 0},   {"PI", 210, QDate(2025, 4, 1), 225},
        {"SE", 220, {}, 0},   {"MA", 220, QDate(2025, 2, 23), 230},
    };
    for (const Interna& i : internas)
        if (ufDestino == QLatin1String(i.uf))
            return taxa(i.desde.isValid() && data >= i.desde ? i.nova : i.base);
    return Decimal();
}

Decimal RetornaAliquotaIBPT(const QString& coluna, const QString& codigo, const QList<int>& tabelas, const QString& uf)
{
    const QString& col = shared::checkedChoice(
        coluna, {"PO_ALIQ_NAC", "PO_ALIQ_IMP", "PO_ALIQ_EST", "PO_ALIQ_MUN", "PO_ALIQ_SIMPLES_NAC"}, "Column");
    if (tabelas.isEmpty())
        return Decimal();
    // The code tables are numbers; each goes into the list as a literal.
    QStringList lista;
    for (int t : tabelas)
        lista << QStringLiteral("'%1'").arg(t);
    return lfDecimal(QStringLiteral("select %1 from tab_ncm_nbs where cd_ncm_nbs = :codigo and cd_tabela in (%2) and sg_estado = :uf")
                         .arg(col, lista.join(QStringLiteral(", "))),
                     {{"codigo", codigo}, {"uf", uf}});
}
