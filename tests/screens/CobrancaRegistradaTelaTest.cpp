#include "banking/forms/UnRemessaCobranca.h"
#include "shared/UnDatas.h"
#include "banking/forms/UnRetornoCobranca.h"
#include "finance/forms/UnCadastroContasCorrentes.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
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
#include <QPushButton>
#include <QTabWidget>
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

}  // namespace
