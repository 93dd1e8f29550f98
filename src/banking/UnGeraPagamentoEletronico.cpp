/*
 * Turns the payables marked for electronic payment in a period into a numbered remittance file and
 * a log, and can release a generated file's payables again. Evaluation and generation share the
 * same path: the request is checked, the payables are read, and one pass validates each of them,
 * adds the accepted ones to the file and logs all. Evaluation stops there, writing at most a log
 * numbered 0. Generation takes a number, writes temporary files, marks the accepted payables in
 * one transaction and only then gives the files their names. The link between runs is
 * ST_EDI_GERAR_ARQUIVO in MOV_FINANCEIRO: 'S' makes a payable eligible, generation sets 'N' and
 * cancellation sets 'S' back.
 */
#include "banking/UnGeraPagamentoEletronico.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Latin1.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/SharedFile.h"
#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <map>

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

namespace {

const QString& gpeTituloSistema()
{
    static const QString t = QStringLiteral("Aviso do sistema");
    return t;
}

// Null and blank text both come out as an empty string, so callers can test for a missing field
// with isEmpty() alone.
QString gpeTexto(const Rows& r, const char* campo) { return r[campo].isNull() ? QString() : r[campo].asString().trimmed(); }
Decimal gpeValor(const Rows& r, const char* campo) { return r[campo].isNull() ? Decimal() : r[campo].asDecimal(); }
QDate gpeData(const Rows& r, const char* campo) { return r[campo].isNull() ? QDate() : r[campo].asDate(); }

QString gpeMoeda(Decimal v) { return platform::formatFloat(v, QStringLiteral("#,###,###,###,##0.00")); }
// Zero-filled to five positions, 7 giving 00007; a longer number keeps all its digits.
QString gpeQtde(int n) { return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')); }
// Exactly `n` characters, cut or filled with blanks on the right, which keeps the log's columns in
// place.
QString gpePicX(const QString& s, int n) { return s.trimmed().left(n).leftJustified(n, QLatin1Char(' ')); }
// Callers pass a width less a text's length, which goes negative when the text is too long; that
// gives no blanks.
QString gpeBrancos(int n) { return QString(n > 0 ? n : 0, QLatin1Char(' ')); }

// The favoured party's or a company's register data with the billing address.
PessoaSispag gpePessoa(Transaction& tr, int idPessoa)
{
    PessoaSispag p;
    Rows r = platform::db::open(
        tr,
        QStringLiteral("select P.TP_PESSOA, P.NO_CNPJ_CPF, P.NM_PESQUISA, P.CD_EDI_RECEITA, P.NO_EDI_REFERENCIA,"
                       " E.NM_LOGRADOURO, E.DS_NUMERO, E.DS_COMPLEMENTO, E.NM_BAIRRO, E.NO_CEP, C.NM_CIDADE, C.SG_ESTADO,"
                       " D.CD_EDI_FINALIDADE_DOC, T.CD_EDI_FINALIDADE_TED"
                       " from CAD_PESSOA P"
                       " left join CAD_END_PESSOA E on E.ID_PESSOA = P.ID_PESSOA and E.ST_FATURA = 'S'"
                       " left join TAB_CIDADE C on C.ID_CIDADE = E.ID_CIDADE"
                       " left join TAB_EDI_FINALIDADE_DOC D on D.ID_EDI_FINALIDADE_DOC = P.ID_EDI_FINALIDADE_DOC"
                       " left join TAB_EDI_FINALIDADE_TED T on T.ID_EDI_FINALIDADE_TED = P.ID_EDI_FINALIDADE_TED"
                       " where P.ID_PESSOA = :p order by E.ID_END_PESSOA"),
        {{QStringLiteral("p"), idPessoa}});
    // Only the first row is read: with several billing addresses the one with the lowest
    // ID_END_PESSOA is used. The left joins keep a person who has no address, city or purpose, and
    // an unknown id gives an empty record.
    if (r.eof())
        return p;
    p.tpPessoa = gpeTexto(r, "TP_PESSOA");
    p.cnpjCpf = gpeTexto(r, "NO_CNPJ_CPF");
    p.nome = gpeTexto(r, "NM_PESQUISA");
    p.receita = gpeTexto(r, "CD_EDI_RECEITA");
    p.referencia = gpeTexto(r, "NO_EDI_REFERENCIA");
    p.logradouro = gpeTexto(r, "NM_LOGRADOURO");
    p.numero = gpeTexto(r, "DS_NUMERO");
    p.complemento = gpeTexto(r, "DS_COMPLEMENTO");
    p.bairro = gpeTexto(r, "NM_BAIRRO");
    p.cep = gpeTexto(r, "NO_CEP");
    p.cidade = gpeTexto(r, "NM_CIDADE");
    p.uf = gpeTexto(r, "SG_ESTADO");
    p.finalidadeDoc = gpeTexto(r, "CD_EDI_FINALIDADE_DOC");
    p.finalidadeTed = gpeTexto(r, "CD_EDI_FINALIDADE_TED");
    return p;
}

// The forms that need the favoured party's bank, agency, account and account digit.
bool gpeFormaConta(int f) { return f == 1 || f == 3 || f == 5 || f == 6 || f == 7 || f == 41 || f == 43; }
// The forms that need a collection document number. Forms 30 and 31 are not here;
// verificaPagavelEletronico looks at the bank in their number instead.
bool gpeFormaDocCobranca(int f)
{
    return f == 13 || f == 19 || f == 21 || f == 22 || f == 25 || f == 27 || f == 28 || f == 29;
}

QStringList gpeCabecalhoLog(int noArquivo, const QDate& hoje)
{
    return {QStringLiteral("SISTEMA DE PAGAMENTO ELETRÔNICO     -    BANCO ITAÚ    -    REMESSA"),
            QStringLiteral("ARQUIVO: ") + nomeArquivoPagtoEletronico(noArquivo, QStringLiteral(".TXT")) +
                QStringLiteral("                    DATA: ") + hoje.toString(QStringLiteral("dd/MM/yyyy")),
            QString(), QString(),
            QStringLiteral("PAGTO         CREDOR                        VENCTO                     VALOR     Nº Documento     "
                           "SITUAÇÃO ")};
}

// The invalid line is derived, not counted: everything examined less what succeeded, in quantity
// and in value. `r` must therefore hold the totals of the whole pass before this is called.
QStringList gpeResumoLog(const ResultadoPagtoEletronico& r, bool alinhado)
{
    // When aligned, blanks and amount fill 21 positions together, so an amount of 8 characters
    // gets 13 blanks and the amounts end in the same column. Otherwise 16 blanks go before the
    // amount whatever its length.
    const auto linha = [alinhado](const char* rotulo, int qtde, Decimal valor) {
        const QString v = gpeMoeda(valor);
        return QString::fromUtf8(rotulo) + gpeQtde(qtde) + gpeBrancos(alinhado ? 21 - static_cast<int>(v.size()) : 16) + v;
    };
    return {QString(),
            QString(),
            QString(),
            QStringLiteral("RESUMO DOS PAGAMENTOS:"),
            QString(),
            QStringLiteral("     SITUAÇÃO                             QTDE                 VALOR"),
            QString(),
            linha("     AGENDAMENTOS COM SUCESSO:            ", r.sucesso, r.vlPagamentos),
            linha("     PAGAMENTOS INVÁLIDOS:                ", r.quantidade - r.sucesso, r.total - r.vlPagamentos),
            linha("     TOTAL:                               ", r.quantidade, r.total)};
}

// Every line ends in CR LF, the last one included. The remittance and the log both pass through
// here, so a change of encoding or line end affects both.
QByteArray gpeConteudo(const QStringList& linhas)
{
    QByteArray dados;
    for (const QString& l : linhas) {
        dados += platform::toLatin1(l);
        dados += "\r\n";
    }
    return dados;
}

QString gpePasta(const QString& sub)
{
    const QString pasta = platform::joinPath(RetornaPastaDadosServidor(), sub);
    // mkpath also creates missing parent folders, so "EDI/LOG" works when "EDI" does not exist
    // yet.
    if (!QFileInfo(pasta).isDir() && !QDir().mkpath(pasta))
        platform::ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + pasta, platform::ui::Icon::Error);
    return pasta;
}

void gpeAbre(const QString& caminho)
{
    if (QFileInfo::exists(caminho))
        shared::openDesktopUrl(QUrl::fromLocalFile(caminho));
}

}  // namespace

// Returns the reason for refusing the payable, or an empty string when these checks pass. The
// first failed check gives the message, so the order of the tests decides what the user reads when
// several things are missing.
QString verificaPagavelEletronico(const PagavelEletronico& p)
{
    const int f = p.pagamento.formaPagto;
    // Account data is required only by the forms that pay into an account. Without a form this is
    // false, and the payable is refused further down for its missing type or form.
    const bool conta = !p.semForma && gpeFormaConta(f);
    // The first three digits of the collection number are the bank's code. A number starting with
    // 341 passes under form 30 and is refused under form 31; one starting with 237 does the
    // opposite.
    const QString banco3 = p.pagamento.noDocCobranca.trimmed().left(3);
    if (p.empresaSemCnpj)
        return QStringLiteral("CNPJ/ CPF não informado");
    if (conta && p.semBanco)
        return QStringLiteral("Cod. do Banco não informado");
    if (conta && p.semAgencia)
        return QStringLiteral("Cod. da Agência não informado");
    if (conta && p.semConta)
        return QStringLiteral("Cod. da Conta Corrente não informado");
    if (conta && p.semDv)
        return QStringLiteral("Dv. da Conta Corrente não informado");
    if (p.semTipo)
        return QStringLiteral("Tipo de Pagto EDI não informado");
    if (p.semForma)
        return QStringLiteral("Forma de Pagto EDI não informado");
    if (p.semDocCobranca && gpeFormaDocCobranca(f))
        return QStringLiteral("Nº do Documento de Cobrança não informado");
    if (f == 30 && banco3 != QLatin1String("341"))
        return QStringLiteral("Inconsistência: Pagamento de boleto do itaú, porém código de barras não é do Itaú.");
    if (f == 31 && banco3 == QLatin1String("341"))
        return QStringLiteral("Inconsistência: Pagamento de boleto em outros bancos, porém código de barras não confere");
    // Both dates must be present and the due date strictly later; a due date equal to the issue
    // date is refused.
    if (f == 16 && !(p.pagamento.vencimento.isValid() && p.pagamento.emissao.isValid() &&
                     p.pagamento.vencimento > p.pagamento.emissao))
        return QStringLiteral("Data de Vencimento deve ser maior que a Data de Emissão/Competência.");
    if (f == 16 && p.pagamento.favorecido.receita.trimmed().isEmpty())
        return QStringLiteral("Código da Receita esta em branco, verificar no Cadastro de Pessoa/Sugestão do Financeiro.");
    return QString();
}

// Fixed columns: payment date 10, 4 blanks, name 30, due date 10, amount right-aligned in 22, 5
// blanks, document 10, 7 blanks, then the situation. They match the heading in gpeCabecalhoLog, so
// the two must change together. An invalid date prints as 10 blanks and does not shift the rest.
QString linhaLogPagtoEletronico(const PagamentoSispag& p, const QString& situacao)
{
    const QString valor = gpeMoeda(p.vlBaixa);
    return p.baixa.toString(QStringLiteral("dd/MM/yyyy")).leftJustified(10) + gpeBrancos(4) + gpePicX(p.favorecido.nome, 30) +
           p.vencimento.toString(QStringLiteral("dd/MM/yyyy")).leftJustified(10) +
           gpeBrancos(22 - static_cast<int>(valor.size())) + valor + gpeBrancos(5) + gpePicX(p.noDocumento, 10) +
           gpeBrancos(7) + situacao;
}

QString nomeArquivoPagtoEletronico(int numero, const QString& extensao)
{
    // Number 37 with ".txt" gives EDI00037.txt.
    return QStringLiteral("EDI") + QStringLiteral("%1").arg(numero, 5, 10, QLatin1Char('0')) + extensao;
}

ContaSispag carregaContaPagtoEletronico(Transaction& tr, int idConta)
{
    ContaSispag c;
    Rows r = platform::db::open(tr,
                                QStringLiteral("select C.CD_AGENCIA, C.CD_CONTA, C.DV_CONTA, C.ID_TITULAR, B.NM_PESQUISA as NM_BANCO"
                                               " from CAD_CONTA C left join CAD_PESSOA B on B.ID_PESSOA = C.ID_BANCO"
                                               " where C.ID_CONTA = :c"),
                                {{QStringLiteral("c"), idConta}});
    // An unknown account gives an empty record. gpePrepara has already refused that case before it
    // calls this.
    if (r.eof())
        return c;
    c.agencia = gpeTexto(r, "CD_AGENCIA");
    c.conta = gpeTexto(r, "CD_CONTA");
    c.dv = gpeTexto(r, "DV_CONTA");
    c.nmBanco = gpeTexto(r, "NM_BANCO");
    c.titular = gpePessoa(tr, r["ID_TITULAR"].asInteger());
    return c;
}

// Reads the candidates without judging them: incomplete payables are returned too, with flags
// telling what is missing, so that they appear in the log with a reason.
std::vector<PagavelEletronico> selecionaPagaveisEletronicos(Transaction& tr, const PedidoPagtoEletronico& pedido)
{
    platform::db::Params params{{QStringLiteral("di"), pedido.dtInicial},
                                {QStringLiteral("df"), pedido.dtFinal},
                                {QStringLiteral("c"), pedido.idConta}};
    // Both ends of the period are included. A payable already placed in a file has the flag 'N'
    // and is not picked a second time.
    QString sql = QStringLiteral(
        "select F.* from MOV_FINANCEIRO F where F.DT_BAIXA between :di and :df and F.ID_CONTA = :c"
        " and F.ID_TP_PAGTO = -1 and F.ST_EDI_GERAR_ARQUIVO = 'S'");
    // Company 0 means no filter by company. The condition and its parameter are added together, so
    // the statement has no unbound name.
    if (pedido.idEmpresa != 0) {
        sql += QStringLiteral(" and F.ID_EMPRESA = :e");
        params.emplace_back(QStringLiteral("e"), pedido.idEmpresa);
    }
    // Payables of the same type and form come one after another, and reach the remittance in that
    // order. The id as last key makes the order repeatable between runs.
    sql += QStringLiteral(" order by F.ID_EDI_TP_PAGTO, F.ID_EDI_FORMA_PAGTO, F.ID_FINANCEIRO");
    std::vector<PagavelEletronico> lista;
    // People are read once per call: twenty payables of one supplier and one company cost two
    // queries, not forty. References into a std::map stay valid when others are inserted, so the
    // lambda can return them.
    std::map<int, PessoaSispag> pessoas;
    const auto pessoa = [&](int id) -> const PessoaSispag& {
        auto it = pessoas.find(id);
        if (it == pessoas.end())
            it = pessoas.emplace(id, gpePessoa(tr, id)).first;
        return it->second;
    };
    for (Rows r = platform::db::open(tr, sql, params); !r.eof(); r.next()) {
        PagavelEletronico e;
        PagamentoSispag& p = e.pagamento;
        p.idFinanceiro = r["ID_FINANCEIRO"].asInt64();
        p.emissao = gpeData(r, "DT_EMISSAO");
        p.vencimento = gpeData(r, "DT_VENCTO");
        p.baixa = gpeData(r, "DT_BAIXA");
        p.vlBaixa = gpeValor(r, "VL_BAIXA");
        p.vlDocumento = gpeValor(r, "VL_DOCUMENTO");
        p.vlOutros = gpeValor(r, "VL_OUTROS");
        p.vlDesconto = gpeValor(r, "VL_DESCONTO");
        p.vlAbatimento = gpeValor(r, "VL_ABATIMENTO");
        p.vlOutrasReducoes = gpeValor(r, "VL_OUTRAS_REDUCOES");
        p.vlIrrf = gpeValor(r, "VL_IRRF");
        p.vlPisRetido = gpeValor(r, "VL_PIS_RETIDO");
        p.vlCofinsRetido = gpeValor(r, "VL_COFINS_RETIDO");
        p.vlCsRetido = gpeValor(r, "VL_CS_RETIDO");
        p.vlMulta = gpeValor(r, "VL_MULTA");
        p.vlJuros = gpeValor(r, "VL_JUROS");
        p.vlMonetaria = gpeValor(r, "VL_MONETARIA");
        p.vlOutrosAcrescimos = gpeValor(r, "VL_OUTROS_ACRESCIMOS");
        p.vlBaseCalculo = gpeValor(r, "VL_BASE_CALCULO");
        p.poBaseCalculo = gpeValor(r, "PO_BASE_CALCULO");
        p.noDocumento = gpeTexto(r, "NO_DOCUMENTO");
        p.noDocCobranca = gpeTexto(r, "NO_DOC_COBRANCA");
        // The null state is kept apart because the value below falls back to 0, and the checks
        // report a missing type or form from these flags.
        e.semTipo = r["ID_EDI_TP_PAGTO"].isNull();
        e.semForma = r["ID_EDI_FORMA_PAGTO"].isNull();
        p.tpPagto = e.semTipo ? 0 : r["ID_EDI_TP_PAGTO"].asInteger();
        p.formaPagto = e.semForma ? 0 : r["ID_EDI_FORMA_PAGTO"].asInteger();
        p.banco = gpeTexto(r, "CD_EDI_BANCO");
        p.agencia = gpeTexto(r, "CD_EDI_AGENCIA");
        p.conta = gpeTexto(r, "CD_EDI_CONTA");
        p.dv = gpeTexto(r, "DV_EDI_CONTA");
        // Tested on the trimmed text, so a column holding only blanks counts as missing just like
        // a null one.
        e.semBanco = p.banco.isEmpty();
        e.semAgencia = p.agencia.isEmpty();
        e.semConta = p.conta.isEmpty();
        e.semDv = p.dv.isEmpty();
        e.semDocCobranca = p.noDocCobranca.isEmpty();
        p.favorecido = pessoa(r["ID_PESSOA"].asInteger());
        p.empresa = pessoa(r["ID_EMPRESA"].asInteger());
        e.empresaSemCnpj = p.empresa.cnpjCpf.isEmpty();
        lista.push_back(std::move(e));
    }
    return lista;
}

// Composes the log, the totals and, when `gerar` is set, the remittance records, all in memory. It
// touches neither the database nor the disk, so generation can run it once as a trial with number
// 0 and again with the real number.
ResultadoPagtoEletronico montaPagtoEletronico(const ContaSispag& conta, const std::vector<PagavelEletronico>& pagaveis,
                                              const PedidoPagtoEletronico& pedido, int noArquivo, bool gerar)
{
    ResultadoPagtoEletronico r;
    r.log = gpeCabecalhoLog(noArquivo, pedido.agora.date());
    ArquivoSispag arquivo(conta, pedido.agora, pedido.opcionais);
    for (const PagavelEletronico& e : pagaveis) {
        // Every payable enters the quantity and the total, accepted or not. With 100, 50 and 25
        // and the second refused, the result is 3 and 175 in all, 2 and 125 accepted, and the
        // summary derives 1 and 50 as invalid.
        ++r.quantidade;
        r.total += e.pagamento.vlBaixa;
        QString situacao = verificaPagavelEletronico(e);
        // The second opinion comes from the remittance itself, which answers with its own reason
        // or an empty string. A payable refused by the first check is not offered to it.
        if (situacao.isEmpty())
            situacao = arquivo.adiciona(e.pagamento);
        if (situacao.isEmpty()) {
            situacao = QStringLiteral("PAGTO AGENDADO COM SUCESSO");
            // These ids are the rows geraPagtoEletronico marks later, so an id belongs here only
            // if its payment was added to `arquivo`.
            r.aceitos.push_back(e.pagamento.idFinanceiro);
            r.vlPagamentos += e.pagamento.vlBaixa;
            ++r.sucesso;
        }
        r.log << linhaLogPagtoEletronico(e.pagamento, situacao);
    }
    r.log << gpeResumoLog(r, !gerar);
    // With nothing accepted the records stay empty, as they do in an evaluation.
    if (gerar && r.sucesso > 0)
        r.registros = arquivo.fecha();
    return r;
}

namespace {

// What both operations need from the database, held in memory so that composing needs no further
// query.
struct PreparoPagto {
    ContaSispag conta;
    std::vector<PagavelEletronico> pagaveis;
};

// The checks shared by evaluation and generation, from the request's own fields to those that need
// a query. Each refusal has to leave the function, because the steps after it rely on what was
// checked.
PreparoPagto gpePrepara(Transaction& tr, const PedidoPagtoEletronico& pedido, const AcoesPagtoEletronico& acoes)
{
    using platform::ui::Icon;
    using platform::ui::refuse;
    if (!pedido.dtInicial.isValid())
        refuse(QStringLiteral("A Data inicial do pagamento, não é uma data válida!"), Icon::Information);
    if (!pedido.dtFinal.isValid())
        refuse(QStringLiteral("A Data Final do pagamento, não é uma data válida!"), Icon::Information);
    if (pedido.idConta == 0)
        refuse(QStringLiteral("Selecione uma Conta Corrente para débito."), Icon::Information);
    Rows c = platform::db::open(tr, QStringLiteral("select CD_BANCO, ID_MOTIVO_CONTA from CAD_CONTA where ID_CONTA = :c"),
                                {{QStringLiteral("c"), pedido.idConta}});
    // The eof() test must come first, since the second half reads a column of the row.
    if (c.eof() || gpeTexto(c, "CD_BANCO") != QLatin1String("341"))
        refuse(QStringLiteral("O Pagamento Eletrônico esta Liberado apenas\npara Contas Correntes do Banco Itaú."),
               Icon::Information);
    // A null reason and a reason 0 are treated alike: the account is not ready for electronic
    // payment.
    if (c["ID_MOTIVO_CONTA"].isNull() || c["ID_MOTIVO_CONTA"].asInteger() == 0) {
        if (platform::ui::messageBox(QStringLiteral("Informe o Motivo do Movimento para Pagamento Eletrônico\ndesta Conta.\n\n"
                                                    "Deseja atualizar agora?"),
                                     Icon::Information, platform::ui::Yes | platform::ui::No) == platform::ui::Yes &&
            acoes.abreContaCorrente)
            acoes.abreContaCorrente(pedido.idConta);
        // The run ends here whatever the answer, even after the account's form was opened; the
        // user starts the operation again once the reason is filled in.
        throw platform::SilentAbort();
    }
    PreparoPagto p;
    p.pagaveis = selecionaPagaveisEletronicos(tr, pedido);
    // Refuses only a period with no candidates. Candidates that are all invalid go on, so
    // evaluation can show why in the log.
    if (p.pagaveis.empty())
        refuse(QStringLiteral("Não existem pagamentos eletrônicos para gerar neste período."), Icon::None);
    p.conta = carregaContaPagtoEletronico(tr, pedido.idConta);
    return p;
}

// The summary of the closing messages: the lines' amounts right-aligned
// after `largura` positions less their own length.
QString gpeResumoMensagem(const ResultadoPagtoEletronico& r, const char* sucesso, const char* invalidos, const char* total,
                          int larguraSucesso, int larguraOutras, bool alinhado)
{
    // `brancos` has two meanings: when aligned it is the width shared by blanks and amount, so 15
    // with an amount of 8 characters leaves 7 blanks; otherwise it is the number of blanks itself.
    const auto linha = [alinhado](const char* rotulo, int qtde, Decimal valor, int brancos) {
        const QString v = gpeMoeda(valor);
        return QString::fromUtf8(rotulo) + gpeQtde(qtde) + gpeBrancos(alinhado ? brancos - static_cast<int>(v.size()) : brancos) +
               v;
    };
    return QStringLiteral("RESUMO DOS PAGAMENTOS: \n\n\n"
                          "     SITUAÇÃO                                             QTDE           VALOR\n\n") +
           linha(sucesso, r.sucesso, r.vlPagamentos, larguraSucesso) + QLatin1Char('\n') +
           linha(invalidos, r.quantidade - r.sucesso, r.total - r.vlPagamentos, larguraOutras) + QLatin1Char('\n') +
           linha(total, r.quantidade, r.total, larguraOutras) + QStringLiteral("\n\n");
}

}  // namespace

// A trial run that changes no payable and takes no number. The result is returned whether or not
// the user asks to see the log.
ResultadoPagtoEletronico avaliaPagtoEletronico(const PedidoPagtoEletronico& pedido, const AcoesPagtoEletronico& acoes)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const PreparoPagto prep = gpePrepara(tr, pedido, acoes);
    // The payables and the account are already in memory, so the transaction ends before the
    // message box waits for the user.
    tr.rollback();
    // Number 0 names the log EDI00000.Log, so each evaluation writes to the same name instead of
    // adding files.
    ResultadoPagtoEletronico r = montaPagtoEletronico(prep.conta, prep.pagaveis, pedido, 0, false);
    const QString nomeLog = nomeArquivoPagtoEletronico(0, QStringLiteral(".Log"));
    const QString texto =
        gpeResumoMensagem(r, "     AGENDAMENTOS COM SUCESSO:         ", "     PAGAMENTOS INVÁLIDOS:                   ",
                          "     TOTAL:                                                  ", 15, 15, true) +
        QStringLiteral("Deseja Abrir o arquivo de log ") +
        platform::joinPath(platform::joinPath(RetornaPastaDadosServidor(), QStringLiteral("EDI/LOG")), nomeLog) +
        QLatin1Char('?');
    if (platform::ui::messageBox(texto, platform::ui::Icon::Information, platform::ui::Yes | platform::ui::No) ==
        platform::ui::Yes) {
        // The folder is created only after a Yes; the question above merely shows the path.
        const QString caminho = platform::joinPath(gpePasta(QStringLiteral("EDI/LOG")), nomeLog);
        QString erro;
        if (!platform::writeFileNoFollow(caminho, gpeConteudo(r.log), &erro))
            platform::ui::refuse(QStringLiteral("O arquivo de log não foi gravado: ") + erro, platform::ui::Icon::Error);
        gpeAbre(caminho);
    }
    return r;
}

// Returns the path of the remittance file. The order of the steps matters: files are written under
// temporary names first, then the payables are marked and committed, then the files are renamed. A
// failure before the commit leaves the payables eligible for the next run.
QString geraPagtoEletronico(const PedidoPagtoEletronico& pedido, const AcoesPagtoEletronico& acoes)
{
    using platform::ui::Icon;
    // The same transaction reads the payables and later marks them, and it stays open until the
    // commit or rollback below.
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const PreparoPagto prep = gpePrepara(tr, pedido, acoes);
    // A run that schedules nothing takes no number.
    if (montaPagtoEletronico(prep.conta, prep.pagaveis, pedido, 0, true).sucesso == 0)
        platform::ui::refuse(QStringLiteral("Nenhum Pagamento foi efetuado com sucesso"), Icon::Information, gpeTituloSistema());

    // Both folders are settled before a number is taken, so a folder that cannot be created does
    // not use one up.
    const QString pastaEdi = gpePasta(QStringLiteral("EDI"));
    const QString pastaLog = gpePasta(QStringLiteral("EDI/LOG"));
    int noArquivo = 0;
    {
        // The number is committed in a transaction of its own, apart from `tr`. If marking fails
        // and `tr` is rolled back, the number stays taken: the next run gets another one, and the
        // sequence may show a gap.
        Transaction numeracao(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        noArquivo = static_cast<int>(platform::db::nextKey(numeracao, QStringLiteral("GEN_EDI_ARQUIVO_PAGTO")));
        numeracao.commit();
    }
    // Composed again because the log's heading carries the file number. The payables and the
    // request are those of the trial, `pedido.agora` included.
    const ResultadoPagtoEletronico r = montaPagtoEletronico(prep.conta, prep.pagaveis, pedido, noArquivo, true);
    const QString destino = platform::joinPath(pastaEdi, nomeArquivoPagtoEletronico(noArquivo, QStringLiteral(".txt")));
    const QString destinoLog = platform::joinPath(pastaLog, nomeArquivoPagtoEletronico(noArquivo, QStringLiteral(".Log")));
    const QString temp = destino + QStringLiteral(".tmp");
    const QString tempLog = destinoLog + QStringLiteral(".tmp");
    // For failures before the commit only: it deletes both temporary files, which is right while
    // no payable is marked. QFile::remove on a file that was not written just returns false.
    const auto desiste = [&](const QString& motivo) {
        QFile::remove(temp);
        QFile::remove(tempLog);
        platform::ui::refuse(QStringLiteral("Erro ao gerar o Arquivo \" ") + motivo + QStringLiteral(" \""), Icon::Error);
    };
    QString erro;
    // Both files are complete on disk before any row changes, so a full disk stops the run with
    // nothing marked.
    if (!platform::writeFileNoFollow(temp, gpeConteudo(r.registros), &erro) ||
        !platform::writeFileNoFollow(tempLog, gpeConteudo(r.log), &erro))
        desiste(erro);
    bool tomado = false;
    try {
        for (qint64 id : r.aceitos) {
            // The conditions of the selection are repeated in the update, so a payable that
            // another station has taken or changed to another payment type in the meantime matches
            // no row. Any count other than 1 stops the loop, and the payables already updated are
            // undone with it: the file is marked whole or not at all.
            if (platform::db::exec(tr,
                                   QStringLiteral("update MOV_FINANCEIRO set NO_EDI_ARQUIVO = :n, DT_EDI_REMESSA = :d,"
                                                  " ST_EDI_GERAR_ARQUIVO = 'N' where ID_FINANCEIRO = :id"
                                                  " and ST_EDI_GERAR_ARQUIVO = 'S' and ID_TP_PAGTO = -1"),
                                   {{QStringLiteral("n"), noArquivo},
                                    {QStringLiteral("d"), pedido.agora.date()},
                                    {QStringLiteral("id"), id}}) != 1) {
                tomado = true;
                break;
            }
        }
        if (!tomado)
            tr.commit();
    } catch (const platform::db::DatabaseError&) {
        // A database error in an update or in the commit itself is handled as the same conflict.
        tomado = true;
    }
    if (tomado) {
        // The transaction may no longer be active after the error, so the rollback is conditional.
        // It comes before desiste, which leaves the function.
        if (tr.active())
            tr.rollback();
        desiste(QStringLiteral("outra estação alterou ao mesmo tempo um destes pagamentos. Gere o arquivo novamente."));
    }
    // The payables are committed by now, so desiste is not used here: the message gives the number
    // under which they are marked, which cancelaArquivoPagtoEletronico accepts to release them. If
    // the remittance cannot be renamed, the log is not tried.
    if (!platform::replaceNoFollow(temp, destino, &erro) || !platform::replaceNoFollow(tempLog, destinoLog, &erro))
        platform::ui::refuse(QStringLiteral("Os pagamentos foram marcados no arquivo %1, mas o arquivo não recebeu o seu nome: %2")
                                 .arg(noArquivo)
                                 .arg(erro),
                             Icon::Error);
    const QString texto =
        QStringLiteral("Arquivo ") + nomeArquivoPagtoEletronico(noArquivo, QStringLiteral(".txt")) +
        QStringLiteral(" gerado com sucesso\n\n\n") +
        gpeResumoMensagem(r, "     AGENDAMENTOS COM SUCESSO:          ", "     PAGAMENTOS INVÁLIDOS:                    ",
                          "     TOTAL:                                                   ", 10, 11, false) +
        QStringLiteral("Deseja abrir o Arquivo de Log ") + destinoLog + QLatin1Char('?');
    if (platform::ui::messageBox(texto, Icon::Information, platform::ui::Yes | platform::ui::No, gpeTituloSistema()) ==
        platform::ui::Yes)
        gpeAbre(destinoLog);
    return destino;
}

// Releases the payables of one file, identified by its number and its generation date together.
// The checks go from the typed values to the stored ones, so each mistake gets its own message.
void cancelaArquivoPagtoEletronico(const QString& numeroDigitado, const QDate& geracao)
{
    const auto para = [](const QString& texto) { platform::ui::refuse(texto, platform::ui::Icon::Information); };
    if (!geracao.isValid())
        para(QStringLiteral("Informe a data da geração do arquivo"));
    if (numeroDigitado.trimmed().isEmpty())
        para(QStringLiteral("Informe o nº do arquivo"));
    bool ok = false;
    // Blanks around and zeros in front are accepted: "00037", as it stands in the file name, is
    // read as 37. "EDI00037" is refused.
    const int numero = numeroDigitado.trimmed().toInt(&ok);
    if (!ok)
        para(QStringLiteral("O nº do arquivo deve ser um número inteiro"));
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const platform::db::Params p{{QStringLiteral("n"), numero}, {QStringLiteral("d"), geracao}};
    // Looks for the number alone first, and so passes only the first parameter. This separates an
    // unknown number from a right number with the wrong date.
    if (!platform::db::exists(tr, QStringLiteral("select 1 from MOV_FINANCEIRO where NO_EDI_ARQUIVO = :n"), {p[0]}))
        para(QStringLiteral("Nº do Arquivo EDI não encontrado"));
    const QString filtro = QStringLiteral(" from MOV_FINANCEIRO where NO_EDI_ARQUIVO = :n and DT_EDI_REMESSA = :d");
    if (!platform::db::exists(tr, QStringLiteral("select 1") + filtro, p))
        para(QStringLiteral("Data da Geração do arquivo incorreto"));
    // One payable with a return code is enough to block the whole file; null and blank codes count
    // as no return.
    if (platform::db::exists(tr, QStringLiteral("select 1") + filtro + QStringLiteral(" and coalesce(trim(CD_EDI_RETORNO), '') <> ''"), p))
        para(QStringLiteral("Cancelamento não permitido. Arquivo já processado pelo banco"));
    // The exact reverse of the marking: the flag goes back to 'S' and number and date are cleared,
    // so the payables are selected again and get a new number. The files on disk are not touched.
    platform::db::exec(tr,
                       QStringLiteral("update MOV_FINANCEIRO set ST_EDI_GERAR_ARQUIVO = 'S', NO_EDI_ARQUIVO = null,"
                                      " DT_EDI_REMESSA = null where NO_EDI_ARQUIVO = :n and DT_EDI_REMESSA = :d"),
                       p);
    tr.commit();
    platform::ui::showInfo(QStringLiteral("Arquivo cancelado com sucesso."));
}

}  // namespace banking
