#include "banking/forms/UnRemessaCobranca.h"
#include "shared/UnDatas.h"
#include "banking/forms/UnRetornoCobranca.h"
#include "finance/forms/UnCadastroContasCorrentes.h"
#include "finance/forms/UnSaldoContasCorrentes.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ReportPreview.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using platform::db::DataSetState;

namespace {

// Registered collection from a database made as --cria-banco makes it,
// through the program's start-up: an account of each collection model of
// Itaú, Bradesco, Caixa (CNAB 400 and 240), Uniprime, Santander, Sicoob and
// Ailos typed on "Contas Correntes", one open title of each, the remittance
// of "Gerar Arquivo para Cobrança Registrada" and the bank's return on
// "Processar Arquivo Retorno da Cobrança", all by keyboard at 1366x768.
class CobrancaRegistradaTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("cobranca-registrada"); }

    template <typename T>
    T* abreTela(const char* classe, const char* modo = nullptr)
    {
        auto* tela = qobject_cast<T*>(abre(QString::fromLatin1(classe), modo));
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return tela;
    }
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        if (alvo && QApplication::focusWidget() != alvo)
            alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    static void digita(QWidget* alvo, const QString& texto)
    {
        ASSERT_NE(alvo, nullptr);
        mostraPagina(alvo);
        alvo->setFocus();
        QTest::keyClick(alvo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void escolheValor(QComboBox* lista, const QVariant& valor)
    {
        ASSERT_NE(lista, nullptr);
        mostraPagina(lista);
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < lista->count() && lista->currentData() != valor; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QApplication::processEvents();
        QString itens;
        for (int i = 0; i < lista->count(); ++i)
            itens += QStringLiteral(" [%1|%2]").arg(lista->itemData(i).toString(), lista->itemText(i));
        ASSERT_EQ(lista->currentData(), valor) << lista->objectName().toStdString() << " at " << lista->currentIndex() << " enabled "
                                               << lista->isEnabled() << " focus " << lista->hasFocus() << itens.toStdString();
    }
    // The tabs that hold the widget brought forward with Alt and the number
    // their titles underline.
    static void mostraPagina(QWidget* campo)
    {
        for (QWidget* w = campo; w; w = w->parentWidget()) {
            auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
            const int i = abas ? abas->indexOf(w) : -1;
            if (i < 0 || abas->currentIndex() == i)
                continue;
            const QString titulo = abas->tabText(i);
            const int marca = titulo.indexOf(QLatin1Char('&'));
            ASSERT_GE(marca, 0) << "no key reaches the page " << titulo.toStdString();
            QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : abas;
            QTest::keyClick(foco, Qt::Key(titulo.at(marca + 1).toUpper().unicode()), Qt::AltModifier);
            QApplication::processEvents();
            ASSERT_EQ(abas->currentIndex(), i) << "Alt+" << titulo.at(marca + 1).toLatin1() << " did not show " << titulo.toStdString();
        }
        QApplication::processEvents();
    }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static std::string avisos() { return testsupport::mensagens().join(QLatin1Char('\n')).toStdString(); }
    static void escreve(const QString& caminho, const QStringList& linhas)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& l : linhas)
            f.write(l.toLatin1() + "\r\n");
    }
};

// A line of blanks with each value at its 1-based column.
QString cbLinha(int tamanho, std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(tamanho, QLatin1Char(' '));
    for (const auto& [pos, valor] : campos)
        l.replace(pos - 1, valor.size(), valor);
    return l;
}
QString cbCentavos(int largura, int centavos) { return QStringLiteral("%1").arg(centavos, largura, 10, QLatin1Char('0')); }

// What the return of one title holds: its id, document, nosso número as
// stored, due date and the day of the file.
struct TituloArquivo {
    int id;
    QString documento, nosso;
    QDate vencto, hoje;
};

struct Modelo {
    int modelo;
    const char* nome;
    const char* banco;
    const char* agencia;
    const char* dvAgencia;
    const char* conta;
    const char* dvConta;
    const char* carteira;
    const char* cedente;
    const char* aplicacao;
    const char* convenio;
    const char* tipoCobranca;
    const char* transmissao;
    int instrucao1;       // 0: none chosen
    const char* nosso;    // the title's stored nosso número
    std::function<QStringList(const TituloArquivo&)> retorno;  // empty: the model has no return
};

TEST_F(CobrancaRegistradaTela, EachModelFromAccountToReturnByKeyboard)
{
    ASSERT_EQ(mw->codusuario, usuario());
    const QDate hoje = shared::hoje();
    const QString d6 = hoje.toString(QStringLiteral("ddMMyy"));
    const QString d8 = hoje.toString(QStringLiteral("ddMMyyyy"));
    // The firm, a customer with its collection address, the sales motive:
    // the registers of other screens.
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                       " values (900, '900', 'Ferragens Cobranca Ltda', 'COBRANCA', 'S', 'J', '11222333000181')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                       " values (901, '901', 'Cliente Pagador', 'PAGADOR', 'N', 'F', '12345678909')"),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO,"
                       " ST_COBRANCA) values (901, 901, '01001000', 20, 'Praca da Se', '100', 'Se', 'S')"),
        QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (900, 'RECEITAS', 'R')"),
        QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                       " CT_TRANSFERENCIA, DS_HISTORICO) values (900, 'VENDAS', 900, 2, 'N', 'VENDA')"),
    });
    shared::mainConnection().IBTransaction.commit();

    const auto cnab400 = [](std::initializer_list<std::pair<int, QString>> c) { return cbLinha(400, c); };
    const auto cnab240 = [](std::initializer_list<std::pair<int, QString>> c) { return cbLinha(240, c); };
    const int valor = 15000;  // 150,00 of each title
    const Modelo modelos[] = {
        {9, "ITAU COBRANCA", "341", "0123", "", "45678", "9", "109", "", "", "", "", "", 0, "109/00000100-7",
         [&](const TituloArquivo& t) {
             return QStringList{
                 cnab400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {27, QStringLiteral("0123")}, {31, QStringLiteral("00")},
                          {33, QStringLiteral("45678")}, {77, QStringLiteral("341BANCO ITAU SA")}}),
                 cnab400({{1, QStringLiteral("1")}, {38, QString::number(t.id).rightJustified(8, QLatin1Char('0'))},
                          {63, QStringLiteral("00000100")}, {83, QStringLiteral("109")}, {108, QStringLiteral("I")},
                          {109, QStringLiteral("06")}, {111, d6}, {117, t.documento}, {147, t.vencto.toString(QStringLiteral("ddMMyy"))},
                          {153, cbCentavos(13, valor)}, {176, cbCentavos(13, 250)}, {228, cbCentavos(26, 0)},
                          {254, cbCentavos(13, valor - 250)}, {267, cbCentavos(13, 0)}, {296, d6}}),
                 cnab400({{1, QStringLiteral("9")}})};
         }},
        {4, "BRADESCO COBRANCA", "237", "1234", "", "76543", "2", "09", "4567890", "", "", "", "", 0, "09/00000000123-4",
         [&](const TituloArquivo& t) {
             return QStringList{
                 cnab400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("237BRADESCO")}}),
                 cnab400({{1, QStringLiteral("1")}, {38, QString::number(t.id)}, {71, QStringLiteral("00000000123")},
                          {82, QStringLiteral("4")}, {109, QStringLiteral("06")}, {111, d6}, {117, t.documento},
                          {147, t.vencto.toString(QStringLiteral("ddMMyy"))}, {153, cbCentavos(13, valor)}, {228, cbCentavos(26, 0)},
                          {254, cbCentavos(13, valor)}, {267, cbCentavos(13, 0)}, {296, d6}, {319, QStringLiteral("00")}}),
                 cnab400({{1, QStringLiteral("9")}})};
         }},
        {13, "CAIXA CNAB 400", "104", "1234", "", "", "", "14", "0000000000123456", "", "", "", "ABC1234", 131, "0000000100-7",
         [&](const TituloArquivo& t) {
             return QStringList{
                 cnab400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {27, QStringLiteral("0000000000123456")},
                          {77, QStringLiteral("104C ECON FEDERAL")}}),
                 cnab400({{1, QStringLiteral("1")}, {63, QStringLiteral("00000001007")}, {109, QStringLiteral("21")}, {111, d6},
                          {117, t.documento}, {147, t.vencto.toString(QStringLiteral("ddMMyy"))}, {153, cbCentavos(13, valor)},
                          {228, cbCentavos(26, 0)}, {254, cbCentavos(13, valor)}, {267, cbCentavos(13, 0)}}),
                 cnab400({{1, QStringLiteral("9")}})};
         }},
        {21, "UNIPRIME COBRANCA", "099", "0001", "", "123456", "7", "09", "778899", "", "", "", "", 0, "09/12345678-9",
         [&](const TituloArquivo& t) {
             return QStringList{
                 cnab400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("099UNIPRIME")}, {95, d6}}),
                 cnab400({{1, QStringLiteral("1")}, {38, QString::number(t.id)}, {71, QStringLiteral("091234567890")},
                          {109, QStringLiteral("06")}, {111, d6}, {117, t.documento}, {147, t.vencto.toString(QStringLiteral("ddMMyy"))},
                          {153, cbCentavos(13, valor)}, {254, cbCentavos(13, valor)}, {296, d6}}),
                 cnab400({{1, QStringLiteral("9")}})};
         }},
        {15, "CAIXA SIGCB", "104", "1234", "", "", "", "1", "654321", "", "", "", "TRANS01", 0, "14000000001000123-4",
         [&](const TituloArquivo& t) {
             return QStringList{
                 cnab240({{1, QStringLiteral("10400000")}, {59, QStringLiteral("654321")}, {143, QStringLiteral("2")},
                          {164, QStringLiteral("040")}}),
                 cnab240({{1, QStringLiteral("10400011")}, {9, QStringLiteral("T")}, {192, d8}}),
                 cnab240({{1, QStringLiteral("10400013")}, {9, QStringLiteral("00001")}, {14, QStringLiteral("T")},
                          {16, QStringLiteral("06")}, {42, QStringLiteral("000000001000123")}, {59, t.documento},
                          {74, t.vencto.toString(QStringLiteral("ddMMyyyy"))}, {82, cbCentavos(15, valor)}, {106, QString::number(t.id)},
                          {214, QStringLiteral("0000000000")}}),
                 cnab240({{1, QStringLiteral("10400013")}, {9, QStringLiteral("00002")}, {14, QStringLiteral("U")},
                          {16, QStringLiteral("06")}, {18, cbCentavos(45, 0)}, {78, cbCentavos(15, valor)}, {138, d8}}),
                 cnab240({{1, QStringLiteral("10400015")}}), cnab240({{1, QStringLiteral("10499999")}})};
         }},
        {12, "SANTANDER COBRANCA", "033", "3456", "7", "1304567", "8", "", "", "", "", "5", "345600001304567", 0, "0000000012347",
         [&](const TituloArquivo& t) {
             return QStringList{
                 cnab240({{1, QStringLiteral("03300000")}, {143, QStringLiteral("2")}}),
                 cnab240({{1, QStringLiteral("03300013")}, {14, QStringLiteral("T")}, {41, QStringLiteral("0000000012347")},
                          {55, t.documento}, {70, t.vencto.toString(QStringLiteral("ddMMyyyy"))}, {101, QString::number(t.id)}}),
                 cnab240({{1, QStringLiteral("03300013")}, {14, QStringLiteral("U")}, {16, QStringLiteral("06")},
                          {18, cbCentavos(45, 0)}, {78, cbCentavos(15, valor)}, {93, cbCentavos(15, valor)}, {138, d8}, {146, d8}}),
                 cnab240({{1, QStringLiteral("03399999")}})};
         }},
        {17, "SICOOB COBRANCA", "756", "3069", "", "123456", "7", "1", "", "01", "", "", "", 0, "12345678", {}},
        {18, "AILOS COBRANCA", "085", "0101", "5", "123456", "7", "1", "", "01", "123456", "", "", 0, "12345678901234567", {}},
    };

    int titulo = 9000;
    for (const Modelo& m : modelos) {
        const QString sufixo = QStringLiteral("%1").arg(m.modelo, 2, 10, QLatin1Char('0'));
        const QString envio = QDir(pasta).filePath(QStringLiteral("envio-") + sufixo);
        const QString receb = QDir(pasta).filePath(QStringLiteral("retorno-") + sufixo);
        QDir().mkpath(envio);
        QDir().mkpath(receb);

        // --- the account, typed on "Contas Correntes" ---------------------------------
        auto* contas = abreTela<TfrmCadastroContasCorrentes>("TfrmCadastroContasCorrentes", "FICHA");
        ASSERT_NE(contas, nullptr) << avisos();
        auto* ds = contas->dsPadrao->dataSet();
        auto* nome = contas->findChild<QLineEdit*>(QStringLiteral("NM_CONTA"));
        tecla(nome, Qt::Key_F2);
        ASSERT_EQ(ds->state(), DataSetState::Insert) << m.modelo << " " << avisos();
        digita(nome, QLatin1String(m.nome));
        escolheValor(contas->findChild<QComboBox*>(QStringLiteral("ID_TITULAR")), 900);
        digita(contas->edBanco, QLatin1String(m.banco));
        const std::pair<const char*, const char*> campos[] = {
            {"CD_AGENCIA", m.agencia}, {"DV_AGENCIA", m.dvAgencia}, {"CD_CONTA", m.conta}, {"DV_CONTA", m.dvConta},
        };
        for (const auto& [campo, texto] : campos)
            if (*texto)
                digita(contas->findChild<QLineEdit*>(QLatin1String(campo)), QLatin1String(texto));
        if (m.modelo == 15)
            foto(QStringLiteral("1-conta-%1-dados").arg(sufixo));
        escolheValor(contas->lkModelo, m.modelo);
        // The captions and hints follow the model chosen with the arrow keys.
        if (m.modelo == 15)
            EXPECT_EQ(contas->dica("CD_CEDENTE")->text(), QStringLiteral("(C, 6)"));
        if (m.modelo == 18)
            EXPECT_EQ(contas->dica("CD_CONVENIO_LIDER")->text(), QStringLiteral("(N, 6)"));
        const std::pair<const char*, const char*> cobranca[] = {
            {"CD_CARTEIRA", m.carteira},         {"CD_CEDENTE", m.cedente},      {"CD_APLICACAO", m.aplicacao},
            {"CD_CONVENIO_LIDER", m.convenio},   {"TP_COBRANCA", m.tipoCobranca}, {"CD_TRANSMISSAO", m.transmissao},
            {"CD_EDI_ESPECIE_TITULO", "01"},
        };
        for (const auto& [campo, texto] : cobranca)
            if (*texto)
                digita(contas->findChild<QLineEdit*>(QLatin1String(campo)), QLatin1String(texto));
        escolheValor(contas->findChild<QComboBox*>(QStringLiteral("CD_EDI_IDENTIFICACAO")), QStringLiteral("N"));
        if (m.instrucao1)
            escolheValor(contas->lkInstrucao1, m.instrucao1);
        foto(QStringLiteral("1-conta-%1-cobranca").arg(sufixo));
        digita(contas->findChild<QLineEdit*>(QStringLiteral("PO_MULTA")), QStringLiteral("2"));
        digita(contas->findChild<QLineEdit*>(QStringLiteral("PO_JUROS")), QStringLiteral("3"));
        escolheValor(contas->lkImprime, QStringLiteral("E"));
        digita(contas->edProximoNumero, QStringLiteral("1"));
        if (m.modelo == 15)
            foto(QStringLiteral("1-conta-%1-boleto").arg(sufixo));
        digita(contas->findChild<QLineEdit*>(QStringLiteral("DS_DIRETORIO_ENVIO")), envio);
        digita(contas->findChild<QLineEdit*>(QStringLiteral("DS_DIRETORIO_RECEB")), receb);
        digita(contas->findChild<QLineEdit*>(QStringLiteral("NO_PROX_REMESSA")), QStringLiteral("1"));
        if (m.modelo == 15)
            foto(QStringLiteral("1-conta-%1-arquivos").arg(sufixo));
        mostraPagina(contas->edBanco);
        platform::ui::Script::clearShown();
        tecla(contas->edBanco, Qt::Key_F3);
        ASSERT_EQ(ds->state(), DataSetState::Browse) << m.modelo << " " << avisos();
        const int conta = ds->fieldByName(QStringLiteral("ID_CONTA")).asInteger();
        ASSERT_GT(conta, 0);
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_MODELO_COB_BANCO || ' ' || CD_BANCO || ' ' || ST_IMPRIME_BOLETO || ' '"
                                                " || NO_PROX_REMESSA from CAD_CONTA where ID_CONTA = %1")
                                     .arg(conta)),
                  QStringLiteral("%1 %2 E 1").arg(m.modelo).arg(QLatin1String(m.banco)));
        tecla(contas->edBanco, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // --- one open title of the account (a sale's installment) -------------------
        ++titulo;
        const TituloArquivo t{titulo, QStringLiteral("D%1").arg(titulo), QLatin1String(m.nosso), hoje.addDays(20), hoje};
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                             " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                             " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA)"
                                             " values (1, %1, 901, 900, 900, 2, -2, 'S', '%2', '%3', 150, 150, %4, '%5', '%6')")
                                  .arg(titulo)
                                  .arg(hoje.addDays(-5).toString(Qt::ISODate), t.vencto.toString(Qt::ISODate))
                                  .arg(conta)
                                  .arg(t.documento, t.nosso)});
        shared::mainConnection().IBTransaction.commit();

        // --- the remittance -----------------------------------------------------------
        auto* remessa = abreTela<TfrmGerarArquivoCobrancaRegistrada>("TfrmGerarArquivoCobrancaRegistrada");
        ASSERT_NE(remessa, nullptr) << avisos();
        escolheValor(remessa->lkConta, conta);
        digita(remessa->dtFim, hoje.toString(QStringLiteral("dd/MM/yyyy")));
        platform::ui::Script::clearShown();
        platform::ui::Script::queueAnswer(platform::ui::No);
        tecla(remessa->dtFim, Qt::Key_G, Qt::AltModifier);
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ST_EDI_GERAR_ARQUIVO || '/' || NO_EDI_ARQUIVO_COB from MOV_FINANCEIRO"
                                                " where ID_FINANCEIRO = %1")
                                     .arg(titulo)),
                  QStringLiteral("N/1"))
            << m.modelo << " " << avisos();
        const QStringList arquivos = QDir(envio).entryList({QStringLiteral("*.REM"), QStringLiteral("*.rem")}, QDir::Files);
        ASSERT_EQ(arquivos.size(), 1) << m.modelo << " " << avisos();
        {
            QFile f(QDir(envio).filePath(arquivos.first()));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray primeira = f.readLine();
            EXPECT_TRUE(primeira.startsWith(m.modelo == 17 || m.modelo == 18 || m.modelo == 15 || m.modelo == 12
                                                ? QByteArray(m.banco)
                                                : QByteArray("01")))
                << m.modelo << " " << primeira.constData();
        }
        foto(QStringLiteral("2-remessa-%1").arg(sufixo));
        tecla(remessa->dtFim, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // --- the bank's return --------------------------------------------------------
        auto* retorno = abreTela<TfrmProcessarRetornoCobrancaRegistrada>("TfrmProcessarRetornoCobrancaRegistrada");
        ASSERT_NE(retorno, nullptr) << avisos();
        escolheValor(retorno->lkContaCobranca, conta);
        const QString arquivoRetorno = QDir(receb).filePath(QStringLiteral("RETORNO%1.RET").arg(sufixo));
        escreve(arquivoRetorno, m.retorno ? m.retorno(t) : QStringList{QStringLiteral("0")});
        digita(retorno->fedtArquivoRetorno, QDir::toNativeSeparators(arquivoRetorno));
        platform::ui::Script::clearShown();
        if (m.retorno)
            platform::ui::Script::queueAnswer(platform::ui::No);
        tecla(retorno->fedtArquivoRetorno, Qt::Key_E, Qt::AltModifier);
        if (m.retorno) {
            EXPECT_EQ(segundaEstacao(QStringLiteral("select coalesce(cast(DT_BAIXA as varchar(10)), '-') || ' ' || VL_BAIXA"
                                                    " from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                                         .arg(titulo)),
                      // Itaú's fee of 2,50 is the account's: the title settles at what was paid.
                      hoje.toString(Qt::ISODate) + QStringLiteral(" 150.00"))
                << m.modelo << " " << avisos();
            EXPECT_TRUE(QFileInfo::exists(QDir(receb).filePath(QStringLiteral("RETORNO%1.log").arg(sufixo)))) << m.modelo;
        } else {
            EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Não existe tratamento de retorno para este banco.")))
                << m.modelo << " " << avisos();
        }
        foto(QStringLiteral("3-retorno-%1").arg(sufixo));
        tecla(retorno->fedtArquivoRetorno, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }
}

// The week's collection at Itaú walked again on a new database: the account
// with its bank, wallet and the motives of its credit and of the bank's fee
// typed on "Contas Correntes", a receivable of 166,66 typed on "Movimentos
// Financeiros" with its boleto printed, the remittance, and the
// bank's return read with "Gerar os créditos na conta corrente": the title
// paid in full with a fee of 2,50, then the bank's notice 28 of a fee of
// 1,00. The title settles at what the payer paid, each fee is the account's
// own debit, and both balance screens show what the bank holds.
// The check digit of modulo 10 as Itaú's manual computes it: the digits
// from the right weighed 2, 1, 2, ..., the digits of each product added,
// ten less the sum's remainder (0 for 10).
QString itauModulo10(const QString& digitos)
{
    int soma = 0;
    int peso = 2;
    for (int i = int(digitos.size()) - 1; i >= 0; --i) {
        const int p = digitos.at(i).digitValue() * peso;
        soma += p / 10 + p % 10;
        peso = 3 - peso;
    }
    return QString::number((10 - soma % 10) % 10);
}

class TarifasRetornoTela : public CobrancaRegistradaTela {
protected:
    QString nomePasta() const override { return QStringLiteral("tarifas-retorno"); }
    bool bancoPorCaso() const override { return true; }

    template <class Tela>
    Tela* abreMenu(const QString& menu, const QString& caminho)
    {
        QAction* acao = mw->acaoMenu(menu, caminho);
        EXPECT_NE(acao, nullptr) << caminho.toStdString();
        if (!acao)
            return nullptr;
        platform::ui::Script::clearShown();
        acao->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return dynamic_cast<Tela*>(mw->ActiveMDIChild());
    }
    void fecha(QWidget* tela)
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget()))
            sub->close();
        else
            tela->close();
        testsupport::liberaFechadas();
        QApplication::processEvents();
    }
};

TEST_F(TarifasRetornoTela, TheReturnsFeesAreTheAccountsOwnDebitsAndBothBalancesShowWhatTheBankHolds)
{
    const QDate hoje = shared::hoje();
    const QString d6 = hoje.toString(QStringLiteral("ddMMyy"));
    // The firm with its billing address, the customer with its collection
    // address and the bank as a supplier: the people register's rows.
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                       " values (900, '900', 'Ferragens Semana Ltda', 'SEMANA', 'S', 'J', '11222333000181')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                       " values (901, '901', 'Cliente Pagador', 'PAGADOR', 'N', 'F', '12345678909')"),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO,"
                       " ST_COBRANCA) values (901, 901, '01001000', 20, 'Praca da Se', '100', 'Se', 'S')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FORNECEDOR, TP_PESSOA)"
                       " values (902, '902', 'Itau Unibanco S.A.', 'ITAU', 'N', 'S', 'J')"),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO,"
                       " ST_FATURA) values (900, 900, '01001000', 20, 'Rua Direita', '10', 'Se', 'S')"),
    });
    shared::mainConnection().IBTransaction.commit();
    // The motives a new installation ships: the sales', the receipt's and the bank fee's.
    const int vendas = segundaEstacao(QStringLiteral("select ID_MOTIVO_FINANC from TAB_MOTIVO_FINANC where DS_MOTIVO_FINANC = 'VENDAS'")).toInt();
    const int recebimento = segundaEstacao(QStringLiteral("select ID_MOTIVO_CONTA from TAB_MOTIVO_CONTA where DS_MOTIVO_CONTA = 'RECEBIMENTO'")).toInt();
    const int tarifa = segundaEstacao(QStringLiteral("select ID_MOTIVO_CONTA from TAB_MOTIVO_CONTA where DS_MOTIVO_CONTA = 'TARIFA BANCARIA'")).toInt();
    ASSERT_GT(vendas, 0);
    ASSERT_GT(recebimento, 0);
    ASSERT_GT(tarifa, 0);

    const QString envio = QDir(pasta).filePath(QStringLiteral("envio"));
    const QString receb = QDir(pasta).filePath(QStringLiteral("retorno"));
    QDir().mkpath(envio);
    QDir().mkpath(receb);

    // --- the Itaú account, typed on "Contas Correntes" -------------------------------
    auto* contas = abreTela<TfrmCadastroContasCorrentes>("TfrmCadastroContasCorrentes", "FICHA");
    ASSERT_NE(contas, nullptr) << avisos();
    auto* ds = contas->dsPadrao->dataSet();
    auto* nome = contas->findChild<QLineEdit*>(QStringLiteral("NM_CONTA"));
    tecla(nome, Qt::Key_F2);
    ASSERT_EQ(ds->state(), DataSetState::Insert) << avisos();
    digita(nome, QStringLiteral("ITAU COBRANCA"));
    escolheValor(contas->findChild<QComboBox*>(QStringLiteral("ID_TITULAR")), 900);
    escolheValor(contas->findChild<QComboBox*>(QStringLiteral("ID_BANCO")), 902);
    digita(contas->edBanco, QStringLiteral("341"));
    digita(contas->findChild<QLineEdit*>(QStringLiteral("DV_BANCO")), QStringLiteral("7"));
    digita(contas->findChild<QLineEdit*>(QStringLiteral("CD_AGENCIA")), QStringLiteral("0123"));
    digita(contas->findChild<QLineEdit*>(QStringLiteral("CD_CONTA")), QStringLiteral("45678"));
    digita(contas->findChild<QLineEdit*>(QStringLiteral("DV_CONTA")), QStringLiteral("9"));
    escolheValor(contas->lkModelo, 9);
    digita(contas->findChild<QLineEdit*>(QStringLiteral("CD_CARTEIRA")), QStringLiteral("109"));
    digita(contas->findChild<QLineEdit*>(QStringLiteral("CD_EDI_ESPECIE_TITULO")), QStringLiteral("01"));
    escolheValor(contas->findChild<QComboBox*>(QStringLiteral("CD_EDI_IDENTIFICACAO")), QStringLiteral("N"));
    escolheValor(contas->findChild<QComboBox*>(QStringLiteral("ID_MOTIVO_CONTA_COBRANCA")), recebimento);
    escolheValor(contas->lkMotivoTarifa, tarifa);
    foto(QStringLiteral("1-conta-cobranca"));
    escolheValor(contas->lkImprime, QStringLiteral("E"));
    {
        auto* local = contas->findChild<QPlainTextEdit*>(QStringLiteral("DS_LOCAL_PAGTO"));
        ASSERT_NE(local, nullptr);
        mostraPagina(local);
        local->setFocus();
        QTest::keyClicks(local, QStringLiteral("PAGAVEL EM QUALQUER BANCO ATE O VENCIMENTO"));
    }
    digita(contas->edProximoNumero, QStringLiteral("100"));
    digita(contas->findChild<QLineEdit*>(QStringLiteral("DS_DIRETORIO_ENVIO")), envio);
    digita(contas->findChild<QLineEdit*>(QStringLiteral("DS_DIRETORIO_RECEB")), receb);
    digita(contas->findChild<QLineEdit*>(QStringLiteral("NO_PROX_REMESSA")), QStringLiteral("1"));
    mostraPagina(contas->edBanco);
    platform::ui::Script::clearShown();
    tecla(contas->edBanco, Qt::Key_F3);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << avisos();
    const int conta = ds->fieldByName(QStringLiteral("ID_CONTA")).asInteger();
    ASSERT_GT(conta, 0);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_MODELO_COB_BANCO || ' ' || CD_BANCO || ' ' || ID_BANCO || ' ' || trim(CD_CARTEIRA)"
                                            " || ' ' || ID_MOTIVO_CONTA_COBRANCA || ' ' || ID_MOTIVO_CONTA_TARIFA from CAD_CONTA"
                                            " where ID_CONTA = %1")
                                 .arg(conta)),
              QStringLiteral("9 341 902 109 %1 %2").arg(recebimento).arg(tarifa));
    tecla(contas->edBanco, Qt::Key_Escape);
    testsupport::liberaFechadas();

    // --- the week's receivable of 166,66, typed on "Movimentos Financeiros", its boleto printed
    QDate vencto = hoje.addDays(20);
    while (vencto.dayOfWeek() != 3)
        vencto = vencto.addDays(1);
    auto* financeiro = abreTela<TfrmMovimentoFinanceiro>("TfrmMovimentoFinanceiro", "FICHA");
    ASSERT_NE(financeiro, nullptr) << avisos();
    auto* documento = financeiro->dsPadrao->dataSet();
    tecla(financeiro->edDocumento, Qt::Key_F2);
    ASSERT_EQ(documento->state(), DataSetState::Insert) << avisos();
    escolheValor(financeiro->lkCredorDevedor, 901);
    escolheValor(financeiro->lkMotivo, vendas);
    escolheValor(financeiro->LkEmpresa, 900);
    digita(financeiro->edDocumento, QStringLiteral("D9100/1"));
    digita(financeiro->edEmissao, hoje.addDays(-5).toString(QStringLiteral("dd/MM/yyyy")));
    digita(financeiro->edValorDocumento, QStringLiteral("166,66"));
    digita(financeiro->edVencimento, vencto.toString(QStringLiteral("dd/MM/yyyy")));
    tecla(financeiro->edVencimento, Qt::Key_3, Qt::AltModifier);
    escolheValor(financeiro->lkConta, conta);
    escolheValor(financeiro->lkFormaPagto, -2);
    platform::ui::Script::clearShown();
    tecla(financeiro->lkFormaPagto, Qt::Key_F3);
    ASSERT_EQ(documento->state(), DataSetState::Browse) << avisos();
    const int titulo = documento->fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger();
    ASSERT_GT(titulo, 0);
    auto* boleto = financeiro->findChild<QPushButton*>(QStringLiteral("btnBoleto"));
    ASSERT_NE(boleto, nullptr);
    platform::ui::Script::clearShown();
    tecla(boleto, Qt::Key_Space);
    platform::ui::ReportPreview* previa = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w); p && p->isVisible())
            previa = p;
    ASSERT_NE(previa, nullptr) << avisos();
    delete previa;
    // The boleto gave the title the account's next nosso número.
    const QString nosso = segundaEstacao(QStringLiteral("select trim(NO_DOC_COBRANCA) || ' ' || VL_DOCUMENTO || ' ' || ID_TP_PAGTO || ' '"
                                                        " || ID_CONTA from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                                             .arg(titulo));
    // Its check digit over agency, account, wallet and number, as the bank computes it.
    const QString dac = itauModulo10(QStringLiteral("0123") + QStringLiteral("45678") + QStringLiteral("109") + QStringLiteral("00000100"));
    ASSERT_TRUE(nosso.startsWith(QStringLiteral("109/00000100-") + dac)) << nosso.toStdString() << " " << avisos();
    EXPECT_TRUE(nosso.endsWith(QStringLiteral(" 166.66 -2 %1").arg(conta))) << nosso.toStdString();
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    // --- the remittance --------------------------------------------------------------
    auto* remessa = abreTela<TfrmGerarArquivoCobrancaRegistrada>("TfrmGerarArquivoCobrancaRegistrada");
    ASSERT_NE(remessa, nullptr) << avisos();
    escolheValor(remessa->lkConta, conta);
    digita(remessa->dtFim, hoje.toString(QStringLiteral("dd/MM/yyyy")));
    platform::ui::Script::clearShown();
    platform::ui::Script::queueAnswer(platform::ui::No);
    tecla(remessa->dtFim, Qt::Key_G, Qt::AltModifier);
    const QStringList arquivos = QDir(envio).entryList({QStringLiteral("*.REM"), QStringLiteral("*.rem")}, QDir::Files);
    ASSERT_EQ(arquivos.size(), 1) << avisos();
    // What the bank returns of the title: the company's field (038-062) as
    // the remittance's detail sent it.
    QString usoEmpresa;
    {
        QFile f(QDir(envio).filePath(arquivos.first()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QByteArray& r : f.readAll().split('\n'))
            if (r.startsWith('1'))
                usoEmpresa = QString::fromLatin1(r.mid(37, 25));
    }
    ASSERT_EQ(usoEmpresa.size(), 25);
    tecla(remessa->dtFim, Qt::Key_Escape);
    testsupport::liberaFechadas();

    // --- the bank's return, written from Itaú's CNAB 400 return layout ----------------
    // Header: 001 "0", 002 "2", 003-009 "RETORNO", 010-011 "01", 012-026
    // "COBRANCA", 027-030 agency, 031-032 "00", 033-037 account, 038 its
    // digit, 047-076 the firm, 077-079 "341", 080-094 the bank's name,
    // 095-100 the file's date, 101-108 density, 109-113 the return's
    // number, 114-119 the credit date, 395-400 the record's number.
    // Detail (type 1): 002-003 "02" and 004-017 the firm's CNPJ, 018-029
    // agency, "00", account and digit, 038-062 the company's field, 063-070
    // nosso número, 083-085 the wallet, 086-094 nosso número and its digit,
    // 108 the wallet's code, 109-110 the occurrence (06 settlement, 28 the
    // fee of the list of settlements), 111-116 its date, 117-126 the
    // document, 127-134 nosso número again, 147-152 due date, 153-165 face
    // value, 166-168 "341", 169-173 the collecting agency, 174-175 kind,
    // 176-188 the collection fee, 215-292 IOF, rebate, discount, the
    // principal credited (254-266), interest and fine, other credits,
    // 296-301 credit date, 302-305 cancelled instruction, 312-324 zeros,
    // 325-354 the payer. Trailer: 001 "9", 002 "2", 003-004 "01", 005-007 "341".
    const auto cnab400 = [](std::initializer_list<std::pair<int, QString>> c) { return cbLinha(400, c); };
    const auto detalhe = [&](const char* ocorrencia, int valorTitulo, int tarifaCobranca, int principal, int sequencia) {
        return cnab400({{1, QStringLiteral("102")}, {4, QStringLiteral("11222333000181")}, {18, QStringLiteral("0123")},
                        {22, QStringLiteral("00")}, {24, QStringLiteral("45678")}, {29, QStringLiteral("9")}, {38, usoEmpresa},
                        {63, QStringLiteral("00000100")}, {83, QStringLiteral("109")}, {86, QStringLiteral("00000100") + dac},
                        {108, QStringLiteral("I")}, {109, QLatin1String(ocorrencia)}, {111, d6},
                        {117, QStringLiteral("D9100/1   ")}, {127, QStringLiteral("00000100")},
                        {147, vencto.toString(QStringLiteral("ddMMyy"))}, {153, cbCentavos(13, valorTitulo)},
                        {166, QStringLiteral("341")}, {169, QStringLiteral("01230")}, {174, QStringLiteral("01")},
                        {176, cbCentavos(13, tarifaCobranca)}, {215, cbCentavos(13, 0)}, {228, cbCentavos(13, 0)},
                        {241, cbCentavos(13, 0)}, {254, cbCentavos(13, principal)}, {267, cbCentavos(13, 0)},
                        {280, cbCentavos(13, 0)}, {296, d6}, {302, QStringLiteral("0000")}, {312, cbCentavos(13, 0)},
                        {325, QStringLiteral("CLIENTE PAGADOR")}, {395, cbCentavos(6, sequencia)}});
    };
    const QString arquivoRetorno = QDir(receb).filePath(QStringLiteral("RETORNO.RET"));
    escreve(arquivoRetorno,
            {cnab400({{1, QStringLiteral("02RETORNO01COBRANCA")}, {27, QStringLiteral("0123")}, {31, QStringLiteral("00")},
                      {33, QStringLiteral("45678")}, {38, QStringLiteral("9")}, {47, QStringLiteral("FERRAGENS SEMANA LTDA")},
                      {77, QStringLiteral("341BANCO ITAU SA")}, {95, d6}, {101, QStringLiteral("01600BPI00001")}, {114, d6},
                      {395, QStringLiteral("000001")}}),
             // Paid in full: 164,16 credited and 2,50 of fee.
             detalhe("06", 16666, 250, 16416, 2),
             // The fee of the list of settlements, 1,00.
             detalhe("28", 16666, 100, 0, 3),
             cnab400({{1, QStringLiteral("9201341")}, {395, QStringLiteral("000004")}})});
    // Read on the return screen with "Gerar os créditos na conta corrente";
    // the log of the run holds no error.
    const auto processa = [&](const char* nomeFoto, const char* lancamento, const char* mensagem) {
        auto* retorno = abreTela<TfrmProcessarRetornoCobrancaRegistrada>("TfrmProcessarRetornoCobrancaRegistrada");
        ASSERT_NE(retorno, nullptr) << avisos();
        escolheValor(retorno->lkContaCobranca, conta);
        digita(retorno->fedtArquivoRetorno, QDir::toNativeSeparators(arquivoRetorno));
        retorno->ckbGerarMovContaCorrente->setFocus();
        QTest::keyClick(retorno->ckbGerarMovContaCorrente, Qt::Key_Space);
        ASSERT_TRUE(retorno->ckbGerarMovContaCorrente->isChecked());
        foto(QLatin1String(nomeFoto));
        platform::ui::Script::clearShown();
        platform::ui::Script::queueAnswer(platform::ui::No);
        tecla(retorno->fedtArquivoRetorno, Qt::Key_E, Qt::AltModifier);
        EXPECT_TRUE(avisos().find(mensagem) != std::string::npos) << avisos();
        tecla(retorno->fedtArquivoRetorno, Qt::Key_Escape);
        testsupport::liberaFechadas();
        QFile log(QDir(receb).filePath(QStringLiteral("RETORNO.log")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
        const QString texto = QString::fromLatin1(log.readAll());
        EXPECT_FALSE(texto.contains(QStringLiteral("ERRO"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QLatin1String(lancamento))) << texto.toStdString();
    };
    processa("2-retorno", "BAIXA", "Arquivo processado com sucesso");
    if (HasFatalFailure())
        return;
    // The same file read again (a clerk who runs it twice) books nothing
    // more, and says so; its log follows the first run's.
    processa("2-retorno-outra-vez", "AVISO", "já havia sido processado por inteiro");
    if (HasFatalFailure())
        return;

    // The title settled at what the payer paid, nothing deducted.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select cast(DT_BAIXA as varchar(10)) || ' ' || VL_BAIXA || ' ' || coalesce(VL_OUTRAS_REDUCOES, 0)"
                                            " from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                                 .arg(titulo))
                  .toStdString(),
              (hoje.toString(Qt::ISODate) + QStringLiteral(" 166.66 0.00")).toStdString())
        << avisos();
    // The account: the title's credit and the two fees under the account's fee motive, once.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select list(ID_TP_MOV_CONTA || ':' || VL_MOVIMENTO || ':' || ID_MOTIVO_CONTA || ':'"
                                            " || coalesce(ID_MOV_FINANC, 0), ' ') from (select * from MOV_CONTA where ID_CONTA = %1"
                                            " order by VL_MOVIMENTO desc)")
                                 .arg(conta))
                  .toStdString(),
              QStringLiteral("2:166.66:%1:%2 1:2.50:%3:0 1:1.00:%3:0").arg(recebimento).arg(titulo).arg(tarifa).toStdString());

    // --- what the firm reads: both balance screens --------------------------------------
    auto* consulta = abreMenu<TfrmConsultaSaldoContasCorrentes>(QStringLiteral("Contas Correntes"),
                                                                QStringLiteral("Consulta Saldo das Contas Correntes"));
    ASSERT_NE(consulta, nullptr) << avisos();
    tecla(consulta->BitBtn1, Qt::Key_Space);
    ASSERT_EQ(consulta->mmTable.size(), 1u) << avisos();
    EXPECT_EQ(consulta->CurrencyEdit[2][1]->text().toStdString(), "163,16");  // current
    EXPECT_EQ(consulta->CurrencyEdit[2][3]->text().toStdString(), "163,16");  // statement
    foto(QStringLiteral("3-consulta-saldo"));
    fecha(consulta);

    auto* saldo = abreMenu<TfrmPesquisaSaldoContaCorrente>(QStringLiteral("Financeiro"), QStringLiteral("Saldo das Contas Correntes"));
    ASSERT_NE(saldo, nullptr) << avisos();
    ASSERT_EQ(saldo->cdsContaCorrente.size(), 1u) << avisos();
    EXPECT_EQ(saldo->ceResumo[2][1]->text().toStdString(), "163,16");  // current
    EXPECT_EQ(saldo->ceResumo[2][2]->text().toStdString(), "163,16");  // statement
    foto(QStringLiteral("4-saldo-contas"));
    fecha(saldo);
}

}  // namespace
