#include "banking/UnRemessa.h"
#include "finance/UnFormaPagtoBoleto.h"
#include "platform/core/SharedFile.h"

#include "banking/UnRemessaBancoBrasil.h"
#include "banking/UnRemessaBmp.h"
#include "banking/UnRemessaBradesco.h"
#include "banking/UnRemessaHSBC.h"
#include "banking/UnRemessaReal240.h"
#include "banking/UnRemessaUnibanco240.h"
#include "banking/UnRemessaCaixa240.h"
#include "banking/UnRemessaCaixa400.h"
#include "banking/UnRemessaInter.h"
#include "banking/UnRemessaItau.h"
#include "banking/UnRemessaSantander240.h"
#include "banking/UnRemessaSicredi.h"
#include "banking/UnRemessaSicoob240.h"
#include "banking/UnRemessaUniprime.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Latin1.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnTexto.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <map>

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

namespace {

QString rmTexto(const Rows& r, const char* campo) { return r[campo].isNull() ? QString() : r[campo].asString(); }

std::optional<int> rmInteiroOpcional(const Rows& r, const char* campo)
{
    if (r[campo].isNull())
        return std::nullopt;
    return r[campo].asInteger();
}

QVariant rmValor(const Rows& r, const char* campo) { return r[campo].isNull() ? QVariant() : QVariant(r[campo].asInteger()); }

const QString& rmTituloAviso()
{
    static const QString t = QStringLiteral("Aviso do sistema");
    return t;
}

// Writes the bytes into a new file; false with the reason when it fails.
bool rmGravaArquivo(const QString& caminho, const QByteArray& dados, QString& erro)
{
    return platform::writeFileNoFollow(caminho, dados, &erro);
}

bool rmRenomeia(const QString& de, const QString& para)
{
    if (QFileInfo::exists(para) && !QFile::remove(para))
        return false;
    return QFile::rename(de, para);
}

void rmAbre(const QString& caminho)
{
    if (QFileInfo::exists(caminho))
        shared::openDesktopUrl(QUrl::fromLocalFile(caminho));
}

}  // namespace

// --- selection -------------------------------------------------------------

std::vector<TituloRemessa> selecionaTitulosRemessa(Transaction& tr, int idConta, const QDate& dtFim, int idEmpresa,
                                                   const QDate& hoje)
{
    // The debtor's first collection address only, so no title comes twice.
    QString sql = QStringLiteral(
        "select F.ID_FINANCEIRO, F.NO_DOC_COBRANCA, F.NO_DOCUMENTO, F.DT_VENCTO, F.DT_EMISSAO, F.VL_BAIXA, F.ID_EMPRESA,"
        " F.VL_DOCUMENTO, F.VL_OUTROS, F.DS_EDI_INSTRUCOES_COBRANCA,"
        " coalesce(F.VL_ABATIMENTO, 0) + coalesce(F.VL_DESCONTO, 0) + coalesce(F.VL_OUTRAS_REDUCOES, 0) + coalesce(F.VL_IRRF, 0)"
        " + coalesce(F.VL_PIS_RETIDO, 0) + coalesce(F.VL_COFINS_RETIDO, 0) + coalesce(F.VL_CS_RETIDO, 0) as VL_REDUCOES,"
        " F.VL_DESCONTO, F.VL_ABATIMENTO, F.CD_EDI_BANCO, F.CD_EDI_AGENCIA, F.CD_EDI_CONTA, F.DV_EDI_CONTA,"
        " F.CD_EDI_ESPECIE_TITULO as ESPECIE_TITULO, F.CD_EDI_IDENTIFICACAO as IDENTIFICACAO_TITULO, F.DS_OBSERVACAO,"
        " F.ID_EDI_INSTRUCOES_COBRANCA_1, F.ID_EDI_INSTRUCOES_COBRANCA_2, F.NO_EDI_DIAS_INSTRUCAO_1, F.NO_EDI_DIAS_INSTRUCAO_2,"
        " I.CD_EDI_INSTRUCOES_COBRANCA as CD_INSTRUCAO_1, I2.CD_EDI_INSTRUCOES_COBRANCA as CD_INSTRUCAO_2,"
        " P.NM_PESQUISA as EMPRESA_PESQUISA, P.NO_CNPJ_CPF as EMPRESA_CNPJ,"
        " P.NM_PESSOA as EMPRESA_NOME,"
        " F.ID_PESSOA, D.NM_PESSOA, D.NM_PESQUISA, D.TP_PESSOA, D.NO_CNPJ_CPF,"
        " E.NM_LOGRADOURO, E.DS_NUMERO, E.DS_COMPLEMENTO, E.NM_BAIRRO, E.NO_CEP, CI.NM_CIDADE, CI.SG_ESTADO,"
        " EF.NM_LOGRADOURO as EMPRESA_LOGRADOURO, EF.DS_NUMERO as EMPRESA_NUMERO, EF.DS_COMPLEMENTO as EMPRESA_COMPLEMENTO,"
        " EF.NO_CEP as EMPRESA_CEP, CF.NM_CIDADE as EMPRESA_CIDADE, CF.SG_ESTADO as EMPRESA_UF"
        " from MOV_FINANCEIRO F"
        " join CAD_CONTA CC on CC.ID_CONTA = F.ID_CONTA"
        " left join CAD_PESSOA P on P.ID_PESSOA = F.ID_EMPRESA"
        " left join CAD_PESSOA D on D.ID_PESSOA = F.ID_PESSOA"
        " left join CAD_END_PESSOA E on E.ID_END_PESSOA = (select min(X.ID_END_PESSOA) from CAD_END_PESSOA X"
        "   where X.ID_PESSOA = F.ID_PESSOA and X.ST_COBRANCA = 'S')"
        " left join TAB_CIDADE CI on CI.ID_CIDADE = E.ID_CIDADE"
        " left join CAD_END_PESSOA EF on EF.ID_END_PESSOA = (select min(X.ID_END_PESSOA) from CAD_END_PESSOA X"
        "   where X.ID_PESSOA = F.ID_EMPRESA and X.ST_FATURA = 'S')"
        " left join TAB_CIDADE CF on CF.ID_CIDADE = EF.ID_CIDADE"
        " left join FIX_EDI_INSTRUCOES_COBRANCA I on I.ID_EDI_INSTRUCOES_COBRANCA = F.ID_EDI_INSTRUCOES_COBRANCA_1"
        " left join FIX_EDI_INSTRUCOES_COBRANCA I2 on I2.ID_EDI_INSTRUCOES_COBRANCA = F.ID_EDI_INSTRUCOES_COBRANCA_2"
        " where F.ID_CONTA = :conta and F.NO_EDI_ARQUIVO_COB is null and ")
        + finance::condicaoFormaPagtoBoleto(QStringLiteral("F.ID_TP_PAGTO")) +
        QStringLiteral(
        " and F.ST_EDI_GERAR_ARQUIVO = 'S' and F.ID_TP_MOV_FINANC = 2"
        " and ((F.NO_DOC_COBRANCA is not null and F.NO_DOC_COBRANCA <> '') or CC.ST_IMPRIME_BOLETO = 'B')"
        " and F.DT_BAIXA is null and coalesce(F.VL_BAIXA, 0) > 0 and F.DT_EDI_REMESSA is null and F.DT_EDI_RETORNO is null"
        " and F.DT_VENCTO >= :hoje and F.DT_EMISSAO <= :fim");
    Params p{{QStringLiteral("conta"), idConta}, {QStringLiteral("hoje"), hoje}, {QStringLiteral("fim"), dtFim}};
    if (idEmpresa != 0) {
        sql += QStringLiteral(" and F.ID_EMPRESA = :empresa");
        p.emplace_back(QStringLiteral("empresa"), idEmpresa);
    }
    sql += QStringLiteral(" order by F.NO_DOCUMENTO, F.ID_FINANCEIRO");
    std::vector<TituloRemessa> titulos;
    for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next()) {
        TituloRemessa t;
        t.idFinanceiro = r["ID_FINANCEIRO"].asInteger();
        t.docCobranca = rmTexto(r, "NO_DOC_COBRANCA").trimmed();
        t.documento = rmTexto(r, "NO_DOCUMENTO");
        t.vencto = r["DT_VENCTO"].asDate();
        t.emissao = r["DT_EMISSAO"].asDate();
        t.valor = r["VL_BAIXA"].asDecimal();
        t.vlDocumento = r["VL_DOCUMENTO"].isNull() ? Decimal() : r["VL_DOCUMENTO"].asDecimal();
        t.vlReducoes = r["VL_REDUCOES"].asDecimal();
        t.instrucoesTexto = rmTexto(r, "DS_EDI_INSTRUCOES_COBRANCA");
        t.desconto = r["VL_DESCONTO"].isNull() ? Decimal() : r["VL_DESCONTO"].asDecimal();
        t.abatimento = r["VL_ABATIMENTO"].isNull() ? Decimal() : r["VL_ABATIMENTO"].asDecimal();
        t.ediBanco = rmTexto(r, "CD_EDI_BANCO").trimmed();
        t.ediAgencia = rmTexto(r, "CD_EDI_AGENCIA").trimmed();
        t.ediConta = rmTexto(r, "CD_EDI_CONTA").trimmed();
        t.ediDvConta = rmTexto(r, "DV_EDI_CONTA").trimmed();
        t.especie = rmTexto(r, "ESPECIE_TITULO").trimmed();
        t.identificacao = rmTexto(r, "IDENTIFICACAO_TITULO").trimmed();
        t.observacao = rmTexto(r, "DS_OBSERVACAO");
        t.outros = r["VL_OUTROS"].isNull() ? Decimal() : r["VL_OUTROS"].asDecimal();
        t.idEmpresa = r["ID_EMPRESA"].asInteger();
        t.empresaPesquisa = rmTexto(r, "EMPRESA_PESQUISA");
        t.empresaCnpj = rmTexto(r, "EMPRESA_CNPJ");
        t.empresaNome = rmTexto(r, "EMPRESA_NOME");
        t.idInstrucao1 = r["ID_EDI_INSTRUCOES_COBRANCA_1"].asInteger();
        t.idInstrucao2 = r["ID_EDI_INSTRUCOES_COBRANCA_2"].asInteger();
        t.codInstrucao1 = rmValor(r, "CD_INSTRUCAO_1");
        t.codInstrucao2 = rmValor(r, "CD_INSTRUCAO_2");
        t.dias1 = rmValor(r, "NO_EDI_DIAS_INSTRUCAO_1");
        t.dias2 = rmValor(r, "NO_EDI_DIAS_INSTRUCAO_2");
        t.idDevedor = r["ID_PESSOA"].asInteger();
        t.devedorNome = rmTexto(r, "NM_PESSOA");
        t.devedorPesquisa = rmTexto(r, "NM_PESQUISA");
        t.devedorTipo = rmTexto(r, "TP_PESSOA").trimmed();
        t.devedorCnpj = rmTexto(r, "NO_CNPJ_CPF");
        t.logradouro = rmTexto(r, "NM_LOGRADOURO");
        t.numero = rmTexto(r, "DS_NUMERO");
        t.complemento = rmTexto(r, "DS_COMPLEMENTO");
        t.bairro = rmTexto(r, "NM_BAIRRO");
        t.cep = rmTexto(r, "NO_CEP");
        t.cidade = rmTexto(r, "NM_CIDADE");
        t.uf = rmTexto(r, "SG_ESTADO");
        t.empresaLogradouro = rmTexto(r, "EMPRESA_LOGRADOURO");
        t.empresaNumero = rmTexto(r, "EMPRESA_NUMERO");
        t.empresaComplemento = rmTexto(r, "EMPRESA_COMPLEMENTO");
        t.empresaCep = rmTexto(r, "EMPRESA_CEP");
        t.empresaCidade = rmTexto(r, "EMPRESA_CIDADE");
        t.empresaUf = rmTexto(r, "EMPRESA_UF");
        titulos.push_back(std::move(t));
    }
    return titulos;
}

ContaRemessa carregaContaRemessa(Transaction& tr, int idConta)
{
    Rows r = platform::db::open(
        tr,
        QStringLiteral("select C.*, P.NM_PESSOA as NM_TITULAR, P.NO_CNPJ_CPF as CNPJ_TITULAR, P.TP_PESSOA as TP_TITULAR,"
                       " P.NM_PESQUISA as PESQUISA_TITULAR, P.CD_PESSOA as CODIGO_TITULAR,"
                       " M.DS_MODELO_COB_BANCO"
                       " from CAD_CONTA C"
                       " left join CAD_PESSOA P on P.ID_PESSOA = C.ID_TITULAR"
                       " left join FIX_MODELO_COB_BANCO M on M.ID_MODELO_COB_BANCO = C.ID_MODELO_COB_BANCO"
                       " where C.ID_CONTA = :c"),
        {{QStringLiteral("c"), idConta}});
    ContaRemessa c;
    if (r.eof())
        return c;
    c.idConta = idConta;
    c.nmConta = rmTexto(r, "NM_CONTA");
    c.cdBanco = rmTexto(r, "CD_BANCO").trimmed();
    c.modelo = r["ID_MODELO_COB_BANCO"].asInteger();
    c.dsModelo = rmTexto(r, "DS_MODELO_COB_BANCO");
    c.idTitular = r["ID_TITULAR"].asInteger();
    c.nmTitular = rmTexto(r, "NM_TITULAR");
    c.cnpjTitular = rmTexto(r, "CNPJ_TITULAR");
    c.tpTitular = rmTexto(r, "TP_TITULAR").trimmed();
    c.agencia = rmTexto(r, "CD_AGENCIA");
    c.dvAgencia = rmTexto(r, "DV_AGENCIA");
    c.conta = rmTexto(r, "CD_CONTA");
    c.dvConta = rmTexto(r, "DV_CONTA");
    c.convenioLider = rmTexto(r, "CD_CONVENIO_LIDER");
    c.cedente = rmTexto(r, "CD_CEDENTE");
    c.carteira = rmTexto(r, "CD_CARTEIRA");
    c.aplicacao = rmTexto(r, "CD_APLICACAO");
    c.tpCobranca = rmTexto(r, "TP_COBRANCA");
    c.especie = rmTexto(r, "CD_EDI_ESPECIE_TITULO");
    c.identificacao = rmTexto(r, "CD_EDI_IDENTIFICACAO");
    c.imprimeBoleto = rmTexto(r, "ST_IMPRIME_BOLETO").trimmed();
    c.instrucaoCob = rmTexto(r, "DS_INSTRUCAO_COB");
    c.transmissao = rmTexto(r, "CD_TRANSMISSAO");
    c.pesquisaTitular = rmTexto(r, "PESQUISA_TITULAR");
    c.codigoTitular = rmTexto(r, "CODIGO_TITULAR").trimmed();
    c.poJuros = r["PO_JUROS"].isNull() ? Decimal() : r["PO_JUROS"].asDecimal();
    c.poMulta = r["PO_MULTA"].isNull() ? Decimal() : r["PO_MULTA"].asDecimal();
    c.vlAdicionalMulta = r["VL_ADICIONAL_MULTA"].isNull() ? Decimal() : r["VL_ADICIONAL_MULTA"].asDecimal();
    c.pasta = rmTexto(r, "DS_DIRETORIO_ENVIO").trimmed();
    c.proxRemessa = rmInteiroOpcional(r, "NO_PROX_REMESSA");
    c.proximoNum = rmInteiroOpcional(r, "NO_PROXIMO_NUM");
    return c;
}

// --- checks ----------------------------------------------------------------

QString listaClientesSemBairro(const std::vector<TituloRemessa>& titulos)
{
    QStringList linhas;
    std::vector<int> vistos;
    for (const TituloRemessa& t : titulos) {
        if (!t.bairro.trimmed().isEmpty() || std::find(vistos.begin(), vistos.end(), t.idDevedor) != vistos.end())
            continue;
        vistos.push_back(t.idDevedor);
        linhas << CompletaEspacosDireita(t.devedorCnpj, 14) + QStringLiteral("     ") + CompletaEspacosDireita(t.devedorPesquisa, 40);
    }
    if (linhas.isEmpty())
        return {};
    linhas.prepend(CompletaEspacosDireita(QStringLiteral("CNPJ/CPF"), 14) + QStringLiteral("     Nome"));
    return linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

int remessasDoDia(Transaction& tr, int idConta, const QDate& hoje)
{
    return platform::db::scalarOr<int>(
        tr,
        QStringLiteral("select count(*) from (select distinct MF.DT_EDI_REMESSA, MF.NO_EDI_ARQUIVO_COB from MOV_FINANCEIRO MF"
                       " where MF.ID_CONTA = :c and MF.DT_EDI_REMESSA = :d and MF.NO_EDI_ARQUIVO_COB is not null)"),
        {{QStringLiteral("c"), idConta}, {QStringLiteral("d"), hoje}}, 0);
}

bool remessaDoDiaPermitida(int remessasJaEnviadas) { return remessasJaEnviadas < 10; }

bool bancoHomologado(const QString& cdBanco)
{
    static const QStringList bancos{QStringLiteral("237"), QStringLiteral("399"), QStringLiteral("748"), QStringLiteral("001"),
                                    QStringLiteral("341"), QStringLiteral("409"), QStringLiteral("356"), QStringLiteral("033"),
                                    QStringLiteral("756"), QStringLiteral("104"), QStringLiteral("085"), QStringLiteral("274"),
                                    QStringLiteral("099"), QStringLiteral("077")};
    return bancos.contains(cdBanco.trimmed());
}

// --- numbering -------------------------------------------------------------

int retornaUltimaRemessa(Transaction& tr, int idConta)
{
    return platform::db::scalarOr<int>(tr,
                                       QStringLiteral("select max(NO_EDI_ARQUIVO_COB) from MOV_FINANCEIRO where ID_CONTA = :c"),
                                       {{QStringLiteral("c"), idConta}}, 0) +
           1;
}

int retornaProximaRemessa(Transaction& tr, int idConta)
{
    return platform::db::scalarOr<int>(tr, QStringLiteral("select NO_PROX_REMESSA from CAD_CONTA where ID_CONTA = :c"),
                                       {{QStringLiteral("c"), idConta}}, 0);
}

int sincronizaProximaRemessa(Transaction& tr, int idConta, int numero)
{
    const QString usado = QStringLiteral("select 1 from MOV_FINANCEIRO where ID_CONTA = :c and NO_EDI_ARQUIVO_COB = :n");
    int n = numero;
    while (platform::db::exists(tr, usado, {{QStringLiteral("c"), idConta}, {QStringLiteral("n"), n}}))
        ++n;
    if (n != numero)
        platform::db::exec(tr, QStringLiteral("update CAD_CONTA set NO_PROX_REMESSA = :n where ID_CONTA = :c"),
                           {{QStringLiteral("n"), n}, {QStringLiteral("c"), idConta}});
    return n;
}

QString retornaDiretorioEnvio(Transaction& tr, int idConta)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select DS_DIRETORIO_ENVIO from CAD_CONTA where ID_CONTA = :c"),
                                           {{QStringLiteral("c"), idConta}}, QString())
        .trimmed();
}

int diasRegistrarCobranca(Transaction& tr)
{
    return platform::db::scalarOr<int>(tr, QStringLiteral("select first 1 QT_DIAS_REGISTRAR_COB from TAB_PARAMETRO"), {}, 0);
}

QString requisitoFormaPagtoRemessa(Transaction& tr)
{
    const QString nome = platform::db::scalarOr<QString>(tr, QStringLiteral("select DS_TP_PAGTO from FIX_TP_PAGTO where ID_TP_PAGTO = :id"),
                                                         {{QStringLiteral("id"), finance::kFormaPagtoBoleto}}, QString())
                             .trimmed();
    return QStringLiteral("1. Forma de Pagto = %1 (ou outra com a Forma de Pagto p/ NFe \"15 - Boleto Bancário\")")
        .arg(nome.isEmpty() ? QStringLiteral("Boleto Bancário") : nome);
}

QString nomeArquivoRemessa(const QDate& hoje, int numero, const QString& extensao)
{
    return QStringLiteral("CH") + hoje.toString(QStringLiteral("ddMM")) + QStringLiteral("%1").arg(numero % 100, 2, 10, QLatin1Char('0')) +
           QLatin1Char('.') + extensao;
}

// --- log -------------------------------------------------------------------

QStringList cabecalhoLogRemessa(const CabecalhoRemessa& c)
{
    QStringList l;
    l << QStringLiteral("LOG DO ARQUIVO DE REMESSA PARA COBRANÇA BANCÁRIA") << QString()
      << NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")) + QStringLiteral(": ") + c.empresa
      << QStringLiteral("Conta Corrente: ") + c.conta << QStringLiteral("Títulos emitidos até: ") + c.dtFim << QString()
      << QStringLiteral("Layout do Arquivo: ") + c.dsModelo << QStringLiteral("Nº do Arquivo: ") + QString::number(c.noArquivo)
      << QStringLiteral("Data da Geração do Arquivo: ") + c.hoje.toString(QStringLiteral("dd/MM/yyyy")) << QString();
    const QString b2(2, QLatin1Char(' '));
    l << CompletaEspacosDireita(QStringLiteral("Ocorrencia"), 62) + CompletaEspacosDireita(QStringLiteral("Documento"), 10) + b2 +
             CompletaEspacosDireita(QStringLiteral("Devedor"), 40) + b2 + CompletaEspacosEsquerda(QStringLiteral("Valor"), 18) + b2 +
             CompletaEspacosDireita(QStringLiteral("Vencimento"), 10) + b2 + CompletaEspacosEsquerda(QStringLiteral("Emissão"), 10) +
             b2 + CompletaEspacosDireita(QStringLiteral("Doc. Cobrança"), 20) + b2 +
             CompletaEspacosEsquerda(QStringLiteral("Instrução 1"), 11) + b2 + CompletaEspacosEsquerda(QStringLiteral("Qtde 1"), 6) +
             b2 + CompletaEspacosEsquerda(QStringLiteral("Instrução 2"), 11) + b2 +
             CompletaEspacosEsquerda(QStringLiteral("Qtde 2"), 6) + b2;
    l << QString();
    return l;
}

QString linhaLogRemessa(const QString& ocorrencia, const TituloRemessa& t, const QString& nossoNumero)
{
    const QString b2(2, QLatin1Char(' '));
    const auto z2 = [](const QVariant& v) { return CompletaZerosEsquerda(v.isNull() ? QString() : v.toString(), 2); };
    const QString data = QStringLiteral("dd/MM/yyyy");
    // A longer occurrence is written whole: its line's columns move, its text stays.
    return ocorrencia.leftJustified(62) + CompletaEspacosDireita(t.documento, 10) + b2 +
           CompletaEspacosDireita(t.devedorNome, 40) + b2 +
           CompletaEspacosEsquerda(platform::formatFloat(t.valor, QStringLiteral("##,###,###,##0.00")), 18) + b2 +
           CompletaEspacosEsquerda(t.vencto.toString(data), 10) + b2 + CompletaEspacosEsquerda(t.emissao.toString(data), 10) + b2 +
           CompletaEspacosDireita(nossoNumero, 20) + b2 + CompletaEspacosEsquerda(z2(t.codInstrucao1), 11) + b2 +
           CompletaEspacosEsquerda(z2(t.dias1), 6) + b2 + CompletaEspacosEsquerda(z2(t.codInstrucao2), 11) + b2 +
           CompletaEspacosEsquerda(z2(t.dias2), 6) + b2;
}

QStringList fechamentoLogRemessa(int quantidade, Decimal total, const LarguraFechamento& largura)
{
    return {QString(largura.tracos, QLatin1Char('-')),
            CompletaEspacosDireita(largura.quantidade, 26) + QStringLiteral("  ") +
                CompletaEspacosDireita(platform::formatFloat(Decimal(quantidade), QStringLiteral("##,###,###,##0")), 10) +
                QString(largura.brancos, QLatin1Char(' ')) + CompletaEspacosEsquerda(QStringLiteral("Valor Total:"), largura.valorTotal) +
                CompletaEspacosEsquerda(platform::formatFloat(total, QStringLiteral("##,###,###,##0.00")), 20)};
}

// --- files and marks -------------------------------------------------------

QByteArray conteudoArquivoRemessa(const QStringList& linhas)
{
    QByteArray dados;
    for (const QString& l : linhas) {
        dados += platform::toLatin1(l);
        dados += "\r\n";
    }
    return dados;
}

QString gravaComMarcas(const GravacaoRemessa& g, const std::function<bool()>& marca)
{
    const QString temp = g.arquivo + QStringLiteral(".tmp");
    const QString tempLog = g.log + QStringLiteral(".tmp");
    const auto desiste = [&](const QString& motivo) {
        QFile::remove(temp);
        QFile::remove(tempLog);
        platform::ui::refuse(motivo);
    };
    QString erro;
    if (!rmGravaArquivo(temp, g.registros, erro) || !rmGravaArquivo(tempLog, g.linhasLog, erro))
        desiste(QStringLiteral("O arquivo de remessa não foi gerado. Não foi possível gravar na pasta %1: %2").arg(g.pasta, erro));
    bool marcado = false;
    try {
        marcado = marca();
    } catch (const platform::db::DatabaseError&) {
        marcado = false;
    }
    if (!marcado)
        desiste(g.conflito);
    if (!rmRenomeia(temp, g.arquivo))
        platform::ui::refuse(
            QStringLiteral("Os títulos foram marcados na remessa %1, mas o arquivo ficou com o nome %2.").arg(g.noArquivo).arg(temp));
    return rmRenomeia(tempLog, g.log) ? QString() : tempLog;
}

QString gravaRemessa(const ContaRemessa& conta, int noArquivo, const ArquivoRemessa& arquivo, const QDate& hoje)
{
    const QString pasta = platform::nativePath(conta.pasta);
    const QString destino = platform::joinPath(pasta, arquivo.nome);
    const QString nomeLog =
        arquivo.nomeLog.isEmpty() ? QFileInfo(arquivo.nome).completeBaseName() + QStringLiteral(".LOG") : arquivo.nomeLog;
    if (arquivo.preservaExistente && QFileInfo::exists(destino))
        platform::ui::refuse(QStringLiteral("O arquivo de remessa não foi gerado: já existe na pasta o arquivo %1, que esta remessa "
                                            "substituiria. Envie-o ao banco e mova-o da pasta antes de gerar a próxima remessa.")
                                 .arg(destino));
    GravacaoRemessa g;
    g.pasta = conta.pasta;
    g.arquivo = destino;
    g.log = platform::joinPath(pasta, nomeLog);
    g.registros = conteudoArquivoRemessa(arquivo.registros);
    g.linhasLog = conteudoArquivoRemessa(arquivo.log);
    g.noArquivo = noArquivo;
    g.conflito = QStringLiteral("O arquivo de remessa não foi gerado: outra estação gerou ao mesmo tempo uma remessa desta conta "
                                "ou destes títulos. Gere a remessa novamente.");
    // Only titles still "to send" are marked, and the counter only from
    // the number the file took.
    gravaComMarcas(g, [&] {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        for (int id : arquivo.aceitos)
            if (platform::db::exec(
                    tr,
                    QStringLiteral("update MOV_FINANCEIRO set ST_EDI_GERAR_ARQUIVO = 'N', NO_EDI_ARQUIVO_COB = :n, DT_EDI_REMESSA = :d"
                                   " where ID_FINANCEIRO = :id and ST_EDI_GERAR_ARQUIVO = 'S' and NO_EDI_ARQUIVO_COB is null"
                                   " and DT_EDI_REMESSA is null"),
                    {{QStringLiteral("n"), noArquivo}, {QStringLiteral("d"), hoje}, {QStringLiteral("id"), id}}) != 1)
                return false;
        if (platform::db::exec(tr,
                               QStringLiteral("update CAD_CONTA set NO_PROX_REMESSA = :n + 1 where ID_CONTA = :c"
                                              " and NO_PROX_REMESSA = :n"),
                               {{QStringLiteral("n"), noArquivo}, {QStringLiteral("c"), conta.idConta}}) != 1)
            return false;
        tr.commit();
        return true;
    });
    return destino;
}

// --- the run ---------------------------------------------------------------

EscritorRemessa escritorRemessa(int modelo)
{
    static const std::map<int, EscritorRemessa> escritores{
        {1, [](const ContaRemessa& c, const std::vector<TituloRemessa>& t, const CabecalhoRemessa& cab) {
             verificaCarteiraBancoBrasil(c);
             return remessaBancoBrasil400Tipo7(c, t, cab);
         }},
        {2, [](const ContaRemessa& c, const std::vector<TituloRemessa>& t, const CabecalhoRemessa& cab) {
             verificaCarteiraBancoBrasil(c);
             return remessaBancoBrasil400Tipo1(c, t, cab);
         }},
        {3, remessaHSBC400},
        {4, remessaBradesco400},
        {5, remessaUnibanco240},
        {8, remessaSicredi240},
        {9, remessaItau400},
        {10, remessaReal240},
        {12, remessaSantander240},
        {13, remessaCaixa400},
        {15, remessaCaixa240},
        {16, remessaSicredi400},
        {17, remessaSicoob240},
        {18, remessaAilos240},
        {19, remessaBmp400},
        {20, remessaInter400},
        {21, remessaUniprime400},
    };
    const auto it = escritores.find(modelo);
    return it == escritores.end() ? EscritorRemessa() : it->second;
}

QString mensagemModeloSemRemessa(int modelo)
{
    QString mensagem = QStringLiteral("Não existe modelo de remessa para este modelo de cobrança");
    // The models of the same bank whose remittance exists: the one to choose.
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QStringList modelos;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select M.ID_MODELO_COB_BANCO, M.DS_MODELO_COB_BANCO from FIX_MODELO_COB_BANCO M"
                                                    " join FIX_MODELO_COB_BANCO A on A.CD_BANCO = M.CD_BANCO"
                                                    " where A.ID_MODELO_COB_BANCO = :m and M.ID_MODELO_COB_BANCO <> :m"
                                                    " and A.CD_BANCO <> '000' order by M.ID_MODELO_COB_BANCO"),
                                     {{QStringLiteral("m"), modelo}});
         !r.eof(); r.next())
        if (escritorRemessa(r[0].asInteger()))
            modelos << QLatin1Char('"') + r[1].asString().trimmed() + QLatin1Char('"');
    if (!modelos.isEmpty())
        mensagem += QStringLiteral(".\rPara gerar a remessa deste banco escolha no cadastro da conta corrente o modelo de cobrança ")
                    + modelos.join(QStringLiteral(" ou ")) + QLatin1Char('.');
    return mensagem;
}

QString geraRemessa(const PedidoRemessa& pedido, const AcoesRemessa& acoes)
{
    using platform::ui::Icon;
    using platform::ui::refuse;
    if (!pedido.dtFim.isValid())
        refuse(QStringLiteral("Data Final inválida ou não informada"), Icon::Error);
    if (pedido.idConta == 0)
        refuse(QStringLiteral("Selecione uma conta corrente para crédito"), Icon::Error);

    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    std::vector<TituloRemessa> titulos = selecionaTitulosRemessa(tr, pedido.idConta, pedido.dtFim, pedido.idEmpresa, pedido.hoje);
    if (const QString lista = listaClientesSemBairro(titulos); !lista.isEmpty()) {
        const QString pasta = platform::joinPath(RetornaPastaDadosServidor(), QStringLiteral("TXT"));
        QDir().mkpath(pasta);
        const QString arquivo = platform::joinPath(pasta, QStringLiteral("Clientes sem bairro.txt"));
        QString erro;
        rmGravaArquivo(arquivo, platform::toLatin1(lista), erro);
        platform::ui::showWarning(QStringLiteral(
            "ATENÇÃO: O arquivo de remessa não foi gerado. Existem clientes sem o bairro no endereço de cobrança, que é obrigatório "
            "para a geração do arquivo de remessa.Complete esta informação no cadastro dos clientes da lista que será mostrada a "
            "seguir."));
        rmAbre(arquivo);
        throw platform::SilentAbort();
    }
    if (titulos.empty())
        refuse(QStringLiteral("Nenhum registro encontrado."), Icon::Information);

    ContaRemessa conta = carregaContaRemessa(tr, pedido.idConta);
    if (conta.modelo == 0)
        refuse(QStringLiteral("Modelo de Cobrança do Banco não Informada"));
    if (!bancoHomologado(conta.cdBanco))
        refuse(QStringLiteral("Este banco não está homologado pelo sistema quorvel. Favor entrar em contato com o suporte técnico "
                              "da quorvel."),
               Icon::Error);

    // Numbering: what is stored here stays even when the run stops later.
    const int candidato = retornaUltimaRemessa(tr, conta.idConta);
    if (!conta.proxRemessa) {
        platform::ui::messageBox(
            QStringLiteral("Não foi informado o numero de sequência do arquivo de remessa. Será utilizado o numero %1").arg(candidato),
            Icon::Information, platform::ui::Yes | platform::ui::No, rmTituloAviso());
        platform::db::exec(tr, QStringLiteral("update CAD_CONTA set NO_PROX_REMESSA = :n where ID_CONTA = :c"),
                           {{QStringLiteral("n"), candidato}, {QStringLiteral("c"), conta.idConta}});
    }
    if (conta.cdBanco != QLatin1String("001") && conta.imprimeBoleto != QLatin1String("B") && !conta.proximoNum) {
        tr.commit();
        const int r = platform::ui::messageBox(
            QStringLiteral("Informe a parte variável do nosso número no cadastro desta Conta Corrente, na aba de Boleto Bancário.\r"
                           "Atualizar agora?"),
            Icon::Information, platform::ui::Yes | platform::ui::No, rmTituloAviso());
        if (r == platform::ui::Yes && acoes.abreContaCorrente)
            acoes.abreContaCorrente(conta.idConta);
        throw platform::SilentAbort();
    }
    const int noArquivo = sincronizaProximaRemessa(tr, conta.idConta, retornaProximaRemessa(tr, conta.idConta));
    tr.commit();
    conta.proxRemessa = noArquivo;

    const QString pasta = platform::nativePath(conta.pasta);
    if (conta.pasta.isEmpty() || !QFileInfo(pasta).isDir())
        refuse(QStringLiteral("Esta remessa não pode ser gerada. Não foi possível acessar a pasta %1 para a gravação do arquivo de "
                              "Remessa. Crie esta pasta se for necessário.")
                   .arg(conta.pasta));

    int enviadasHoje = 0;
    if (conta.modelo == 8 || conta.modelo == 16) {
        Transaction leitura(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        enviadasHoje = remessasDoDia(leitura, conta.idConta, pedido.hoje);
        if (!remessaDoDiaPermitida(enviadasHoje))
            refuse(QStringLiteral("O Banco Sicredi não permite mais de 10 remessas por dia"));
    }
    const auto escritor = escritorRemessa(conta.modelo);
    if (!escritor)
        refuse(mensagemModeloSemRemessa(conta.modelo));

    const CabecalhoRemessa cab{pedido.empresa, pedido.conta, pedido.dtFimTexto, conta.dsModelo, noArquivo,
                               pedido.hoje, pedido.agora, enviadasHoje};
    // HSBC's titles are numbered as their boletos are, before the file.
    if (conta.modelo == 3)
        numeraTitulosHSBC(shared::mainConnection().IBDezeridi, conta, titulos);
    const ArquivoRemessa arquivo = escritor(conta, titulos, cab);
    const QString caminho = gravaRemessa(conta, noArquivo, arquivo, pedido.hoje);
    const QString caminhoLog = platform::joinPath(
        pasta, arquivo.nomeLog.isEmpty() ? QFileInfo(arquivo.nome).completeBaseName() + QStringLiteral(".LOG") : arquivo.nomeLog);

    const QString nomeMostrado = platform::joinPath(conta.pasta, arquivo.nome);
    const QString texto = arquivo.lidos == static_cast<int>(arquivo.aceitos.size())
                              ? QStringLiteral("Arquivo %1 \rRemessa Gerada Com Sucesso\r\rDeseja Abrir o log?").arg(nomeMostrado)
                              : QStringLiteral("ATENÇÃO: Houveram problemas na geração do arquivo de Remessa.\rArquivo %1 \r\rDeseja "
                                               "Abrir o log?")
                                    .arg(nomeMostrado);
    if (platform::ui::messageBox(texto, Icon::Information, platform::ui::Yes | platform::ui::No, rmTituloAviso()) ==
        platform::ui::Yes)
        rmAbre(caminhoLog);
    rmAbre(pasta);
    return caminho;
}

}  // namespace banking
