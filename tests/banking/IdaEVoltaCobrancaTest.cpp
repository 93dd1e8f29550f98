#include "banking/UnRemessa.h"
#include "banking/UnRetorno.h"
#include "finance/UnSaldosContas.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shell/UnRestricoesUsuario.h"
#include "support/RetornoDoBanco.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

// A month of collection end to end: the remittance the generation screen
// writes, the return the bank sends for it (built by the bank's layout from
// the remittance's own records, tests/support/RetornoDoBanco.h), and the
// return screen's run: each title settled once at the amount paid, the
// bank's fees on the account under its fee motive, both balance screens
// alike, a log that says what happened and a second run that changes
// nothing.
namespace {

using platform::Decimal;
using platform::ui::Script;
using testsupport::retorno::Evento;

QString ivU(const char* s) { return QString::fromUtf8(s); }

const QDate ivHoje(2026, 12, 1);

QStringList ivLinhas(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

QString ivMensagens()
{
    QStringList m;
    for (const auto& s : Script::shown())
        m << s.text;
    return m.join(QStringLiteral(" | "));
}

void ivGrava(const QString& caminho, const QStringList& linhas)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

// One bank of the table: its account, the titles' collection numbers and
// the return it sends.
struct BancoIdaVolta {
    const char* nome;
    int modelo;
    const char* banco;
    QString contaExtra;  // the account's own columns, "col = value, ..."
    std::function<QString(int n)> nossoNumero;  // NO_DOC_COBRANCA of the n-th title
    std::function<QStringList(const QStringList& remessa, const std::vector<Evento>&, const QDate&)> retorno;
    // The bank's codes: settlement, fee notice (none: the bank's layout
    // has none the return reads), rejection, and a rejection's reasons.
    const char *liquidacao, *avisoTarifa, *rejeicao, *motivoRejeicao;
    // The remittance's fields that, changed so, name no title of the
    // account (control field, nosso número, document).
    std::vector<std::tuple<int, int, const char*>> alheio;
    // Whether a rejection puts the title back to "to send" (Banco do
    // Brasil's type 7 return leaves the mark as it is).
    bool rejeitadoVoltaAEnviar = true;
};

std::vector<BancoIdaVolta> ivBancos()
{
    return {
        {"Bradesco", 4, "237",
         QStringLiteral("CD_AGENCIA = '1234', CD_CONTA = '76543', DV_CONTA = '2', CD_CARTEIRA = '09', CD_CEDENTE = '4567890',"
                        " NO_PROXIMO_NUM = 4"),
         [](int n) { return QStringLiteral("09/%1-%2").arg(n, 11, 10, QLatin1Char('0')).arg(n % 10); },
         testsupport::retorno::bradesco400, "06", "28", "03", "0021", {{38, 25, "9999"}, {71, 12, "000000999999"}, {111, 10, "X/9"}}},
        {"Uniprime", 21, "099",
         QStringLiteral("CD_AGENCIA = '1234', CD_CONTA = '76543', DV_CONTA = '2', CD_CARTEIRA = '09', CD_CEDENTE = '4567890',"
                        " NO_PROXIMO_NUM = 4"),
         [](int n) { return QStringLiteral("09/%1-%2").arg(n, 8, 10, QLatin1Char('0')).arg(n % 10); },
         testsupport::retorno::uniprime400, "06", "28", "03", "0021", {{38, 25, "9999"}, {71, 12, "000000999999"}, {111, 10, "X/9"}}},
        {"BMP", 19, "274", QStringLiteral("CD_AGENCIA = '0001', CD_CONTA = '76543', DV_CONTA = '2', CD_CARTEIRA = '09',"
                                        " CD_CEDENTE = '4567890', NO_PROXIMO_NUM = 4"),
         [](int n) { return QStringLiteral("%1-%2").arg(n, 11, 10, QLatin1Char('0')).arg(n % 10); },
         testsupport::retorno::bmp400, "06", "28", "03", "0021", {{38, 25, "9999"}, {71, 12, "000000999999"}, {111, 10, "X/9"}}},
        {"Itau", 9, "341", QStringLiteral("CD_AGENCIA = '0123', CD_CONTA = '45678', DV_CONTA = '9', CD_CARTEIRA = '109', NO_PROXIMO_NUM = 4"),
         [](int n) { return QStringLiteral("109/%1-%2").arg(n, 8, 10, QLatin1Char('0')).arg(n % 10); },
         testsupport::retorno::itau400, "06", "28", "03", "05", {{38, 25, "9999"}, {63, 8, "99999999"}, {111, 10, "X/9"}}},
        // Model 1 (detail type 7): the bank reads no fee notice line; its
        // fee comes with each line it settles.
        {"Banco do Brasil", 1, "001",
         QStringLiteral("CD_AGENCIA = '1234', DV_AGENCIA = '5', CD_CONTA = '67890', DV_CONTA = '1', CD_CEDENTE = '1234567',"
                        " CD_CARTEIRA = '17', CD_APLICACAO = '019', CD_CONVENIO_LIDER = '7654321'"),
         [](int n) { return QStringLiteral("1234567%1").arg(n, 10, 10, QLatin1Char('0')); },
         testsupport::retorno::bancoBrasil400Tipo7, "06", nullptr, "03", "12",
         {{39, 25, "9999"}, {64, 17, "12345679999999999"}, {111, 10, "X/9"}}, false},
        {"Caixa SIGCB 240", 15, "104", QStringLiteral("CD_AGENCIA = '1234', CD_CONTA = '67890', DV_CONTA = '1', CD_CEDENTE = '043210',"
                                                   " NO_PROXIMO_NUM = 4"),
         [](int n) { return QStringLiteral("14%1-%2").arg(n, 15, 10, QLatin1Char('0')).arg(n % 10); },
         testsupport::retorno::caixa240, "06", "28", "03", "0000000012",
         {{196, 25, "9999"}, {43, 15, "999999999999999"}, {63, 11, "X/9"}}},
    };
}

// Account 1 of the bank (credit motive 7, fee motive 8), held by company
// 1; payer 2 with a collection address; titles 1/A (100,00), 1/B (100,00)
// and 1/C (150,00) due 15/12/2026, to be sent.
class IdaEVoltaCobranca : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("ida_e_volta"));
        QDir programa(platform::programFolder());
        programa.cdUp();
        programa.mkpath(QStringLiteral("Dados"));
        Script::clearShown();
    }

    void prepara(const BancoIdaVolta& b)
    {
        testsupport::execute({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from MOV_CONTA"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("delete from CAD_END_PESSOA"),
            QStringLiteral("delete from CAD_CONTATO_PESSOA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("delete from TAB_CIDADE"),
            QStringLiteral("update or insert into FIX_MODELO_COB_BANCO (ID_MODELO_COB_BANCO, CD_BANCO, DS_MODELO_COB_BANCO)"
                           " values (%1, '%2', '%3')")
                .arg(b.modelo)
                .arg(QLatin1String(b.banco), QLatin1String(b.nome)),
            QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                           " values (1, 'VENDAS', 1, 2)"),
            QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA)"
                           " values (7, 'COBRANCA', 2)"),
            QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA, DS_HISTORICO)"
                           " values (8, 'TARIFA BANCARIA', 1, 'TARIFA DE COBRANCA')"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (1, 'Comercio Exemplo Ltda', 'EMPRESA', 'S', 'J', '11222333000181')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (2, 'Industria Cliente SA', 'Cliente', 'N', 'J', '44555666000199')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " NM_BAIRRO, ST_COBRANCA) values (2, 2, '01310100', 1, 'Avenida Paulista', '1000',"
                           " 'Jardim Paulistano Alto', 'S')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO, ST_IMPRIME_BOLETO,"
                           " PO_JUROS, PO_MULTA, NO_PROX_REMESSA, ID_MOTIVO_CONTA_COBRANCA, ID_MOTIVO_CONTA_TARIFA,"
                           " CD_EDI_ESPECIE_TITULO, CD_EDI_IDENTIFICACAO) values (1, 'COBRANCA', 1, '%1', %2, 'E', 3, 2, 40, 7, 8,"
                           " '01', 'N')")
                .arg(QLatin1String(b.banco))
                .arg(b.modelo),
            QStringLiteral("update CAD_CONTA set %1 where ID_CONTA = 1").arg(b.contaExtra),
        });
        const char* docs[] = {"1/A", "1/B", "1/C"};
        const char* valores[] = {"100", "100", "150"};
        for (int i = 0; i < 3; ++i)
            testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                                 " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                                 " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                                 " values (1, %1, 2, 1, 1, 2, -2, 'S', '2026-11-30', '2026-12-15', %2, %2, 1,"
                                                 " '%3', '%4')")
                                      .arg(501 + i)
                                      .arg(QLatin1String(valores[i]), QLatin1String(docs[i]), b.nossoNumero(501 + i))});
        platform::db::exec(shared::mainConnection().IBTransaction,
                           QStringLiteral("update CAD_CONTA set DS_DIRETORIO_ENVIO = :p, DS_DIRETORIO_RECEB = :p where ID_CONTA = 1"),
                           {{QStringLiteral("p"), pasta}});
        shared::mainConnection().IBTransaction.commit();
    }

    // The generation screen's run; the file it wrote.
    QStringList remessa()
    {
        banking::PedidoRemessa p;
        p.idConta = 1;
        p.conta = QStringLiteral("COBRANCA");
        p.dtFim = ivHoje;
        p.dtFimTexto = ivHoje.toString(QStringLiteral("dd/MM/yyyy"));
        p.empresa = QStringLiteral("<Todas>");
        p.hoje = ivHoje;
        Script::clearShown();
        Script::queueAnswer(platform::ui::No);  // do not open the log
        QString caminho;
        try {
            caminho = banking::geraRemessa(p, {});
        } catch (...) {
            ADD_FAILURE() << "remittance refused: " << ivMensagens().toStdString();
        }
        EXPECT_FALSE(caminho.isEmpty());
        return ivLinhas(caminho);
    }

    // The return screen's run with the credits asked; the closing message.
    QString retorno(const QString& arquivo)
    {
        banking::PedidoRetorno p;
        p.idConta = 1;
        p.conta = QStringLiteral("COBRANCA");
        p.arquivo = arquivo;
        p.gerarCredito = true;
        p.hoje = QDate(2026, 12, 22);
        Script::clearShown();
        Script::queueAnswer(platform::ui::No);  // do not open the log
        try {
            banking::processaRetorno(p);
        } catch (...) {
            ADD_FAILURE() << "return refused: " << ivMensagens().toStdString();
        }
        return Script::shown().empty() ? QString() : Script::shown().back().text;
    }

    static std::string titulo(int id)
    {
        return testsupport::readValue(
                   QStringLiteral("select coalesce(VL_BAIXA, 0) || '|' || (coalesce(VL_JUROS, 0) + coalesce(VL_MULTA, 0)) || '|' ||"
                                  " coalesce(cast(DT_BAIXA as varchar(10)), '-') || '|' || coalesce(cast(DT_EXTRATO as varchar(10)), '-')"
                                  " || '|' || coalesce(substring(CD_EDI_RETORNO from 1 for 2), '-') || '|' || ST_EDI_GERAR_ARQUIVO"
                                  " from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                       .arg(id))
            .toStdString();
    }

    // The account's movements: amount, kind (1 debit, 2 credit), motive, date.
    static std::string movimentos()
    {
        return testsupport::readValue(QStringLiteral("select list(VL_MOVIMENTO || '@' || ID_TP_MOV_CONTA || '@' || ID_MOTIVO_CONTA || '@'"
                                                     " || DT_MOVIMENTO, ' ') from (select * from MOV_CONTA order by ID_MOV_CONTA)"))
            .toStdString();
    }

    // "Consulta Saldo das Contas Correntes" and "Saldo das Contas
    // Correntes" for the account at the month's end.
    static std::pair<std::string, std::string> saldos()
    {
        auto& tr = shared::mainConnection().IBTransaction;
        const TRestricaoAcessoFinanceiroUsuario livre;
        std::string movimento = "-", titulos = "-";
        for (const auto& s : finance::SaldosContasMovimento(tr, QDate(2026, 12, 31), 0, livre))
            if (s.idConta == 1)
                movimento = s.atual.toBrazilian().toStdString();
        for (const auto& s : finance::SaldosContasTitulos(tr, QDate(2026, 12, 31), 0, livre))
            if (s.idConta == 1)
                titulos = s.atual.toBrazilian().toStdString();
        tr.commit();
        return {movimento, titulos};
    }

    QString pasta;
};

TEST_F(IdaEVoltaCobranca, CadaBancoLiquidaPeloRetornoDaPropriaRemessa)
{
    for (const BancoIdaVolta& b : ivBancos()) {
        SCOPED_TRACE(b.nome);
        prepara(b);
        const QStringList enviado = remessa();
        ASSERT_GE(enviado.size(), 5);

        // 1/A paid on its due date with the fee, then the fee notice (for
        // a bank that sends one); 1/B refused; 1/C paid five days late with
        // 3,00 of interest.
        const bool aviso = b.avisoTarifa != nullptr;
        std::vector<Evento> eventos{
            {0, QLatin1String(b.liquidacao), QStringLiteral("100.00"), QStringLiteral("0"), QStringLiteral("2.50"),
             QDate(2026, 12, 15), QDate(2026, 12, 16), {}},
            {1, QLatin1String(b.rejeicao), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QDate(2026, 12, 2), {},
             QLatin1String(b.motivoRejeicao)},
            {2, QLatin1String(b.liquidacao), QStringLiteral("153.00"), QStringLiteral("3.00"), QStringLiteral("2.50"),
             QDate(2026, 12, 20), QDate(2026, 12, 21), {}},
        };
        if (aviso)
            eventos.insert(eventos.begin() + 1, Evento{0, QLatin1String(b.avisoTarifa), QStringLiteral("0"), QStringLiteral("0"),
                                                       QStringLiteral("1.00"), QDate(2026, 12, 16), QDate(2026, 12, 16), {}});
        const QString arquivo = platform::joinPath(pasta, QStringLiteral("RETORNO%1.RET").arg(b.modelo));
        ivGrava(arquivo, b.retorno(enviado, eventos, QDate(2026, 12, 21)));

        const QString mensagem = retorno(arquivo);
        EXPECT_TRUE(mensagem.startsWith(ivU(aviso ? "Arquivo processado com sucesso: 4 ocorrência(s) registrada(s).\rTarifas do"
                                                    " banco debitadas na conta corrente: 6,00."
                                                  : "Arquivo processado com sucesso: 3 ocorrência(s) registrada(s).\rTarifas do"
                                                    " banco debitadas na conta corrente: 5,00.")))
            << mensagem.toStdString();
        const std::string saldo = aviso ? "247,00" : "248,00";
        const auto confere = [&] {
            EXPECT_EQ(titulo(501), (QStringLiteral("100.00|0.00|2026-12-15|2026-12-16|") +
                                    QLatin1String(aviso ? b.avisoTarifa : b.liquidacao) + QStringLiteral("|N"))
                                       .toStdString());
            EXPECT_EQ(titulo(502), (QStringLiteral("100.00|0.00|-|-|") + QLatin1String(b.rejeicao) +
                                    QLatin1String(b.rejeitadoVoltaAEnviar ? "|S" : "|N"))
                                       .toStdString());
            EXPECT_EQ(titulo(503), (QStringLiteral("153.00|3.00|2026-12-20|2026-12-21|") + QLatin1String(b.liquidacao) +
                                    QStringLiteral("|N"))
                                       .toStdString());
            EXPECT_EQ(movimentos(), std::string("100.00@2@7@2026-12-16 2.50@1@8@2026-12-16 ") +
                                        (aviso ? "1.00@1@8@2026-12-16 " : "") + "153.00@2@7@2026-12-21 2.50@1@8@2026-12-21");
            EXPECT_EQ(saldos(), std::make_pair(saldo, saldo));
        };
        confere();
        const QString caminhoLog = platform::joinPath(pasta, QStringLiteral("RETORNO%1.log").arg(b.modelo));
        const QString log = ivLinhas(caminhoLog).join(QLatin1Char('\n'));
        EXPECT_EQ(log.count(QStringLiteral("  BAIXA  ")), 2) << log.toStdString();
        EXPECT_FALSE(log.contains(ivU("não encontrado"))) << log.toStdString();
        // Each fee on its title's line, and their sum at the end.
        EXPECT_EQ(log.count(ivU("Tarifa de 2,50 debitada na conta corrente.")), 2) << log.toStdString();
        EXPECT_EQ(log.count(ivU("Tarifa de 1,00 debitada na conta corrente.")), aviso ? 1 : 0) << log.toStdString();
        EXPECT_TRUE(log.endsWith(ivU(aviso ? "Tarifas do banco debitadas na conta corrente: 6,00 em 3 lançamento(s)."
                                           : "Tarifas do banco debitadas na conta corrente: 5,00 em 2 lançamento(s).")))
            << log.toStdString();

        // The same file again changes nothing, says so, and its log follows
        // the first run's.
        const QString segunda = retorno(arquivo);
        confere();
        EXPECT_TRUE(segunda.startsWith(ivU("Este arquivo já havia sido processado por inteiro"))) << segunda.toStdString();
        const QString logs = ivLinhas(caminhoLog).join(QLatin1Char('\n'));
        EXPECT_TRUE(logs.startsWith(log)) << logs.toStdString();
        EXPECT_EQ(logs.count(ivU("LOG DO ARQUIVO DE RETORNO")), 2);

        // A return none of whose lines is a title of the account writes
        // nothing and says which lines it left out and why.
        QStringList alheio = enviado;
        for (QString& r : alheio)
            if (r.size() == 240 ? r.mid(7, 1) == QLatin1String("3") && r.mid(13, 1) == QLatin1String("P")
                                : r.startsWith(QLatin1Char('1')) || r.startsWith(QLatin1Char('7')))
                for (const auto& [inicio, largura, valor] : b.alheio)
                    r.replace(inicio - 1, largura, QString::fromLatin1(valor).leftJustified(largura));
        const QString outro = platform::joinPath(pasta, QStringLiteral("OUTRO%1.RET").arg(b.modelo));
        ivGrava(outro, b.retorno(alheio, {eventos.front(), eventos.back()}, QDate(2026, 12, 21)));
        const QString nada = retorno(outro);
        EXPECT_TRUE(nada.startsWith(ivU("Nenhum título foi alterado por este arquivo.\rLinhas sem alteração:\r2 linha(s): ")) &&
                    nada.contains(ivU("ncontrado")))
            << nada.toStdString();
        confere();
        // Its summary counts no title: the ids its lines carried are no
        // receipt of this account's.
        const QStringList logOutro = ivLinhas(platform::joinPath(pasta, QStringLiteral("OUTRO%1.log").arg(b.modelo)));
        const qsizetype resumo = logOutro.indexOf(QStringLiteral("RESUMO DO RETORNO"));
        ASSERT_GT(resumo, 0) << logOutro.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(logOutro.size(), resumo + 3) << logOutro.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
