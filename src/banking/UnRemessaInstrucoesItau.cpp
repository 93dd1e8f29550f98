#include "banking/UnRemessaInstrucoesItau.h"

#include "banking/UnRemessaCampos.h"
#include "banking/UnRemessaItau.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Latin1.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"

#include <QDir>
#include <QFileInfo>
#include <map>

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

namespace {

// The eight digits of the nosso número: characters 5 to 12 of the stored
// collection number ("109/12345678-9").
QString inNossoNumero(const QString& docCobranca) { return docCobranca.mid(4, 8).trimmed(); }

const QString b2 = QStringLiteral("  ");

}  // namespace

QString codigoAcaoInstrucao(const QString& acao) { return acao.left(2); }

QString vencimentoInstrucao(const QString& codigo, const TituloInstrucao& t)
{
    return codigo == QLatin1String("06") && t.vencto.isValid() ? remessaData(t.vencto) : QStringLiteral("000000");
}

QString diasInstrucao(const QString& codigo, const TituloInstrucao& t)
{
    if (codigo != QLatin1String("09"))
        return QStringLiteral("00");
    return CompletaZerosEsquerda(t.diasInstrucao1.isNull() ? QString() : t.diasInstrucao1.toString(), 2);
}

QString headerRemessaInstrucoes(const ContaRemessa& c, const QDate& hoje)
{
    CabecalhoRemessa cabecalho;
    cabecalho.hoje = hoje;
    return cabecalho400(bancoItau400(), c, cabecalho);
}

QString detalheRemessaInstrucoes(const ContaRemessa& c, const TituloInstrucao& t, const QString& codigo, int sequencia)
{
    // Positions 2-17, 38-62, 111-120 and 140-142 follow the bank's CNAB 400
    // detail record, the same one the title was registered with: the
    // manual makes the company's registration type and number (2-3, 4-17)
    // mandatory in every detail record, keeps 38-62 for the company's own
    // identification of the title (echoed in the return, where ours looks
    // the title up by its key), 111-120 for the document number ("seu
    // número", which only occurrence 08 changes) and 140-142 for the bank's
    // clearing number 341. They are written as the collection remittance
    // writes them, not as blanks and zeros.
    const Campos campos{
        {38, 25, 'X', QString::number(t.idFinanceiro)},
        {63, 8, '9', inNossoNumero(t.docCobranca)},
        {71, 13, '9', {}},
        {84, 3, '9', c.carteira.trimmed()},
        {87, 21, 'X', {}},
        {108, 1, 'X', codigoCarteiraItau(c.carteira)},
        {109, 2, '9', codigo},
        {111, 10, 'X', t.documento.trimmed()},
        {121, 6, '9', vencimentoInstrucao(codigo, t)},
        {127, 13, '9', remessaCentavos(t.valor)},
        {140, 3, '9', QStringLiteral("341")},
        {143, 5, '9', {}},
        {148, 2, 'X', {}},
        {150, 1, 'X', {}},
        {151, 6, '9', {}},
        {157, 2, 'X', {}},
        {159, 2, 'X', {}},
        {161, 13, '9', {}},
        {174, 6, '9', {}},
        {180, 13, '9', {}},
        {193, 13, '9', {}},
        {206, 13, '9', {}},
        {219, 2, '9', {}},
        {221, 14, '9', {}},
        {235, 30, 'X', {}},
        {265, 10, 'X', {}},
        {275, 40, 'X', {}},
        {315, 12, 'X', {}},
        {327, 8, '9', {}},
        {335, 15, 'X', {}},
        {350, 2, 'X', {}},
        {352, 30, 'X', {}},
        {382, 4, 'X', {}},
        {386, 6, '9', {}},
        {392, 2, '9', diasInstrucao(codigo, t)},
        {394, 1, 'X', {}},
    };
    return registro400(sobrepoe(contaItau400(c), campos), sequencia);
}

QStringList cabecalhoLogInstrucoes(const ContaRemessa& conta, int numero, const QDate& hoje)
{
    QStringList l;
    l << QStringLiteral("LOG DO ARQUIVO DE REMESSA DE INSTRUÇÕES PARA COBRANÇA BANCÁRIA") << QString()
      << QStringLiteral("Conta Corrente: ") + conta.nmConta << QString() << QStringLiteral("Nº do Arquivo: ") + QString::number(numero)
      << QStringLiteral("Data da Geração do Arquivo: ") + hoje.toString(QStringLiteral("dd/MM/yyyy")) << QString();
    l << CompletaEspacosDireita(QStringLiteral("Ação solicitada ao Banco"), 40) + CompletaEspacosDireita(QStringLiteral("Documento"), 10)
             + b2 + CompletaEspacosDireita(QStringLiteral("Devedor"), 40) + b2 + CompletaEspacosEsquerda(QStringLiteral("Valor"), 18)
             + b2 + CompletaEspacosDireita(QStringLiteral("Vencimento"), 10) + b2
             + CompletaEspacosEsquerda(QStringLiteral("Emissão"), 10) + b2
             + CompletaEspacosDireita(QStringLiteral("Doc. Cobrança"), 20) + b2
             + CompletaEspacosEsquerda(QStringLiteral("Qtde de Dias"), 12);
    l << QString();
    return l;
}

QString linhaLogInstrucoes(const QString& acao, const TituloInstrucao& t, const QString& dias)
{
    const QString data = QStringLiteral("dd/MM/yyyy");
    return CompletaEspacosDireita(acao, 40) + CompletaEspacosDireita(t.documento, 10) + b2 + CompletaEspacosDireita(t.devedor, 40) + b2
           + CompletaEspacosEsquerda(platform::formatFloat(t.valor, QStringLiteral("##,###,###,##0.00")), 18) + b2
           + CompletaEspacosEsquerda(t.vencto.toString(data), 10) + b2 + CompletaEspacosEsquerda(t.emissao.toString(data), 10) + b2
           + CompletaEspacosDireita(inNossoNumero(t.docCobranca), 20) + b2 + CompletaEspacosEsquerda(dias, 12);
}

ArquivoInstrucoes montaRemessaInstrucoes(const ContaRemessa& conta, int numero, const std::vector<TituloInstrucao>& titulos,
                                         const QString& acao, const QDate& hoje)
{
    ArquivoInstrucoes a;
    a.nome = nomeArquivoRemessa(hoje, numero, QStringLiteral("REM"));
    a.nomeLog = nomeArquivoRemessa(hoje, numero, QStringLiteral("LOG"));
    a.log = cabecalhoLogInstrucoes(conta, numero, hoje);
    const QString codigo = codigoAcaoInstrucao(acao);
    a.registros << headerRemessaInstrucoes(conta, hoje);
    int sequencia = 1;
    for (const TituloInstrucao& t : titulos) {
        a.registros << detalheRemessaInstrucoes(conta, t, codigo, ++sequencia);
        a.log << linhaLogInstrucoes(acao, t, diasInstrucao(codigo, t));
    }
    a.registros << trailer400(bancoItau400(), conta, {}, ++sequencia);
    return a;
}

std::vector<TituloInstrucao> leTitulosInstrucao(Transaction& tr, const QList<int>& ids)
{
    std::map<int, TituloInstrucao> porId;
    for (const QString& bloco : finance::BlocosListaID(ids))
        for (Rows r = platform::db::open(tr, QStringLiteral("select mf.id_financeiro, pe.nm_pessoa, mf.no_doc_cobranca, mf.no_documento,"
                                                            " mf.dt_vencto, mf.dt_emissao, mf.vl_baixa, mf.no_edi_dias_instrucao_1"
                                                            " from mov_financeiro mf"
                                                            " left join cad_pessoa pe on pe.id_pessoa = mf.id_pessoa"
                                                            " where mf.id_financeiro in (%1)")
                                                 .arg(bloco));
             !r.eof(); r.next()) {
            TituloInstrucao t;
            t.idFinanceiro = r[0].asInteger();
            t.devedor = r[1].isNull() ? QString() : r[1].asString().trimmed();
            t.docCobranca = r[2].isNull() ? QString() : r[2].asString().trimmed();
            t.documento = r[3].isNull() ? QString() : r[3].asString().trimmed();
            t.vencto = r[4].isNull() ? QDate() : r[4].asDate();
            t.emissao = r[5].isNull() ? QDate() : r[5].asDate();
            t.valor = r[6].isNull() ? Decimal() : r[6].asDecimal();
            t.diasInstrucao1 = r[7].isNull() ? QVariant() : QVariant(r[7].asInteger());
            porId[t.idFinanceiro] = t;
        }
    std::vector<TituloInstrucao> titulos;
    for (int id : ids)
        if (const auto i = porId.find(id); i != porId.end())
            titulos.push_back(i->second);
    return titulos;
}

finance::ResultadoRemessaInstrucoes geraRemessaInstrucoes(const QString& acao, const QList<int>& ids, const QDate& hoje)
{
    using platform::ui::Icon;
    using platform::ui::refuse;
    if (!finance::AcoesRemessaInstrucoes().contains(acao))
        refuse(QStringLiteral("Selecione uma das ações para solicitar ao Banco"), Icon::Error);

    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    if (const auto r = finance::ValidaRemessaInstrucoes(tr, ids))
        refuse(r->mensagem, r->erro ? Icon::Error : Icon::Warning);
    const std::vector<TituloInstrucao> titulos = leTitulosInstrucao(tr, ids);
    const int idConta = platform::db::scalarOr<int>(
        tr, QStringLiteral("select id_conta from mov_financeiro where id_financeiro = :id"), {{QStringLiteral("id"), titulos.front().idFinanceiro}}, 0);
    const ContaRemessa conta = carregaContaRemessa(tr, idConta);
    const int numero = conta.proxRemessa.value_or(0);

    const QString pasta = platform::nativePath(conta.pasta);
    if (!QFileInfo(pasta).isDir() && !QDir().mkpath(pasta))
        refuse(QStringLiteral("Não pode ser Criado o Diretório ") + conta.pasta, Icon::Error);
    if (!QFileInfo(pasta).isDir())
        refuse(QStringLiteral("Pasta para geração do arquivo não encontrada."));

    const ArquivoInstrucoes arquivo = montaRemessaInstrucoes(conta, numero, titulos, acao, hoje);
    const QString destino = platform::joinPath(pasta, arquivo.nome);
    const QString destinoLog = platform::joinPath(pasta, arquivo.nomeLog);
    GravacaoRemessa g;
    g.pasta = conta.pasta;
    g.arquivo = destino;
    g.log = destinoLog;
    g.registros = conteudoArquivoRemessa(arquivo.registros);
    g.linhasLog = conteudoArquivoRemessa(arquivo.log);
    g.noArquivo = numero;
    g.conflito = QStringLiteral("O arquivo de remessa não foi gerado: outra estação gerou ao mesmo tempo uma remessa desta conta "
                                "ou alterou estes títulos. Gere a remessa novamente.");
    // The titles' marks and the counter, on the run's transaction: a
    // counter moved by another workstation since it was read refuses the
    // file.
    const QString logFicou = gravaComMarcas(g, [&] {
        for (const TituloInstrucao& t : titulos)
            platform::db::exec(tr,
                               QStringLiteral("update mov_financeiro set st_edi_gerar_arquivo = 'N', no_edi_arquivo_cob = :n,"
                                              " dt_edi_remessa = :d where id_financeiro = :id"),
                               {{QStringLiteral("n"), numero}, {QStringLiteral("d"), hoje}, {QStringLiteral("id"), t.idFinanceiro}});
        if (platform::db::exec(tr,
                               QStringLiteral("update cad_conta set no_prox_remessa = no_prox_remessa + 1"
                                              " where id_conta = :c and no_prox_remessa = :n"),
                               {{QStringLiteral("c"), conta.idConta}, {QStringLiteral("n"), numero}})
            != 1)
            return false;
        tr.commit();
        return true;
    });
    if (!logFicou.isEmpty())
        refuse(QStringLiteral("Os títulos foram marcados na remessa %1, mas o log ficou com o nome %2.").arg(numero).arg(logFicou),
               Icon::Error);
    return {destino, destinoLog};
}

void InstalaRemessaInstrucoesItau() { finance::InstalaRemessaInstrucoes(geraRemessaInstrucoes); }

}  // namespace banking
