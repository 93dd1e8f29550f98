#include "banking/forms/UnRemessaCobranca.h"
#include "shared/UnDatas.h"
#include "banking/forms/UnRetornoCobranca.h"
#include "finance/forms/UnCadastroContasCorrentes.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/ui/ReportPreview.h"
#include "platform/core/Latin1.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "support/TestDatabase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// The collection of Sicredi (CNAB 240 and 400), BMP, Banco Inter, HSBC,
// Unibanco and Banco Real (whose returns are not read) on a
// database made as --cria-banco makes it, through the program's start-up,
// by keyboard on an office screen: an account of each model typed in the
// account register, the titles the firm's boletos numbered, the remittance
// generated on its screen and the bank's return processed on its own.
class CobrancaNovosBancosTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("cobranca-novos-bancos"); }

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
        alvo->setFocus();
        QTest::keyClick(alvo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void escolheValor(QComboBox* lista, const QVariant& valor)
    {
        ASSERT_NE(lista, nullptr);
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < lista->count() && lista->currentData() != valor; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QApplication::processEvents();
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i)
            itens << lista->itemText(i) + QLatin1Char('=') + lista->itemData(i).toString();
        ASSERT_EQ(lista->currentData(), valor) << lista->objectName().toStdString() << ": " << itens.join(QLatin1Char('|')).toStdString()
                                               << " enabled " << lista->isEnabled() << " visible " << lista->isVisible() << " focus "
                                               << lista->hasFocus() << " at " << lista->currentIndex();
    }
    // The item picked in the open list: F4, the arrow keys, Enter.
    static void escolheNaLista(QComboBox* lista, const QVariant& valor)
    {
        ASSERT_NE(lista, nullptr);
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_F4);
        QApplication::processEvents();
        QAbstractItemView* v = lista->view();
        ASSERT_TRUE(v->isVisible()) << "the list did not open";
        QTest::keyClick(v, Qt::Key_Home);
        for (int i = 0; i < lista->count() && v->currentIndex().data(Qt::UserRole) != valor; ++i)
            QTest::keyClick(v, Qt::Key_Down);
        QTest::keyClick(v, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(lista->currentData(), valor) << lista->currentText().toStdString();
    }
    // The page that holds the field brought forward with Alt and its number.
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
            // Where a field of the page takes the page's Alt key, Ctrl+Tab
            // walks the pages.
            for (int n = 0; n < abas->count() && abas->currentIndex() != i; ++n) {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : abas, Qt::Key_Tab, Qt::ControlModifier);
                QApplication::processEvents();
            }
            ASSERT_EQ(abas->currentIndex(), i) << titulo.toStdString() << " enabled " << abas->isTabEnabled(i) << " focus "
                                               << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                                               : std::string("none"))
                                               << " " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "");
        }
    }
    QLineEdit* campo(QWidget* tela, const char* nome) { return tela->findChild<QLineEdit*>(QString::fromLatin1(nome)); }
    void digitaCampo(QWidget* tela, const char* nome, const QString& texto)
    {
        QLineEdit* ed = campo(tela, nome);
        ASSERT_NE(ed, nullptr) << nome;
        mostraPagina(ed);
        digita(ed, texto);
    }    // The main window active again, as the desktop leaves it once a window
    // over it (the boleto's preview) has gone.
    void ativa() const
    {
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
    }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
};

struct ContaDoModelo {
    int modelo;
    const char* nome;
    const char* banco;
    const char* agencia;
    const char* conta;
    const char* cedente;
    const char* nossoNumero;  // the form the firm's boleto stores
    const char* arquivo;      // the remittance the screen writes
    const char* nomeModelo;   // as the model list shows it
};

QString cnTexto(int n, QChar c = QLatin1Char(' ')) { return QString(n, c); }
QString cnPoe(QString linha, std::initializer_list<std::pair<int, QString>> campos)
{
    for (const auto& [pos, valor] : campos)
        linha.replace(pos - 1, valor.size(), valor);
    return linha;
}

// The bank's answer for the title: settled by its full amount yesterday.
QStringList cnRetorno(const ContaDoModelo& c, int id, const QString& nn, const QDate& ontem)
{
    const QString cem = QStringLiteral("0000000010000");
    const QString dd6 = ontem.toString(QStringLiteral("ddMMyy"));
    const QString ids = QString::number(id);
    const QString dd8 = ontem.toString(QStringLiteral("ddMMyyyy"));
    if (c.modelo == 5)
        return {cnPoe(cnTexto(240), {{1, QStringLiteral("40900000")}, {143, QStringLiteral("2")}}),
                cnPoe(cnTexto(240), {{1, QStringLiteral("4090001300001T 06")}, {74, shared::hoje().addDays(30).toString(QStringLiteral("ddMMyyyy"))},
                                     {106, ids}}),
                cnPoe(cnTexto(240), {{1, QStringLiteral("4090001300002U 06")}, {18, cnTexto(45, QLatin1Char('0'))},
                                     {78, QStringLiteral("00") + cem}, {93, QStringLiteral("00") + cem}, {138, dd8}, {146, dd8}}),
                cnPoe(cnTexto(240), {{1, QStringLiteral("40999999")}})};
    if (c.modelo == 3)
        return {cnPoe(cnTexto(400), {{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("399")}, {120, dd6}}),
                cnPoe(cnTexto(400), {{1, QStringLiteral("1")}, {38, ids}, {109, QStringLiteral("06")}, {111, dd6},
                                     {147, shared::hoje().addDays(30).toString(QStringLiteral("ddMMyy"))}, {153, cem},
                                     {228, cnTexto(39, QLatin1Char('0'))}, {254, cem}, {267, cnTexto(13, QLatin1Char('0'))}}),
                cnPoe(cnTexto(400), {{1, QStringLiteral("9")}})};
    if (c.modelo == 8)
        return {cnPoe(cnTexto(240), {{1, QStringLiteral("74800000")}, {53, QStringLiteral("00165")}, {59, QStringLiteral("000000000623")},
                                     {143, QStringLiteral("2")}}),
                cnPoe(cnTexto(240), {{1, QStringLiteral("7480001300001T 06")}, {59, QStringLiteral("D1")}, {74, QStringLiteral("20122099")},
                                     {106, ids}, {149, QStringLiteral("CLIENTE")}}),
                cnPoe(cnTexto(240), {{1, QStringLiteral("7480001300002U 06")}, {78, QStringLiteral("00") + cem},
                                     {138, ontem.toString(QStringLiteral("ddMMyyyy"))}}),
                cnPoe(cnTexto(240), {{1, QStringLiteral("74899999")}})};
    QString detalhe = cnTexto(400);
    QString cabecalho = cnPoe(cnTexto(400), {{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QLatin1String(c.banco)}});
    if (c.modelo == 16) {
        cabecalho = cnPoe(cabecalho, {{27, QStringLiteral("12345")}});
        QString s = nn;
        s.remove(QLatin1Char('/')).remove(QLatin1Char('-'));
        detalhe = cnPoe(detalhe, {{1, QStringLiteral("1")}, {48, s}, {109, QStringLiteral("06")}, {111, dd6}, {117, ids},
                                  {153, cem}, {254, cem}});
    } else if (c.modelo == 19) {
        cabecalho = cnPoe(cabecalho, {{27, QStringLiteral("00000000000001234567")}});
        detalhe = cnPoe(detalhe, {{1, QStringLiteral("1")}, {38, ids}, {71, nn.left(11) + nn.right(1)}, {109, QStringLiteral("06")},
                                  {111, dd6}, {153, cem}, {254, cem}});
    } else {
        detalhe = cnPoe(detalhe, {{1, QStringLiteral("1")}, {90, QStringLiteral("06")}, {92, dd6}, {98, ids},
                                  {108, QStringLiteral("00000123456")}, {125, cem}, {160, cem}, {173, dd6}});
    }
    return {cabecalho, detalhe, cnPoe(cnTexto(400), {{1, QStringLiteral("9")}})};
}

TEST_F(CobrancaNovosBancosTela, UmaContaDeCadaModeloRemessaERetornoPeloTeclado)
{
    const QDate hoje = shared::hoje();
    const QString remessas = QDir(pasta).filePath(QStringLiteral("remessas"));
    const QString retornos = QDir(pasta).filePath(QStringLiteral("retornos"));
    QDir().mkpath(remessas);
    QDir().mkpath(retornos);
    // The firm with its billing address and a customer with a collection
    // address, as the people register leaves them.
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                       " values (901, '1234', 'Comércio Modelo Ltda', 'AAA EMPRESA', 'S', 'J', '11222333000181')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, TP_PESSOA, NO_CNPJ_CPF)"
                       " values (902, 'José da Silva', 'JOSE', 'S', 'F', '12345678901')"),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                       " NM_BAIRRO, ST_COBRANCA) values (902, 902, '01001000', (select min(ID_CIDADE) from TAB_CIDADE),"
                       " 'Praça da Sé', '100', 'Sé', 'S')"),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                       " NM_BAIRRO, ST_FATURA) values (901, 901, '01001000', (select min(ID_CIDADE) from TAB_CIDADE),"
                       " 'Rua Direita', '10', 'Centro', 'S')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR, TP_PESSOA)"
                       " values (908, 'Banco Cooperativo Sicredi', 'BANCO SICREDI', 'S', 'J')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR, TP_PESSOA)"
                       " values (909, 'BMP Money Plus', 'BANCO BMP', 'S', 'J')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR, TP_PESSOA)"
                       " values (910, 'Banco Inter', 'BANCO INTER', 'S', 'J')"),
    });
    testsupport::execute({QStringLiteral("update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO,"
                                         " ID_TP_MOV_FINANC) values (901, 'VENDAS A PRAZO', 1,"
                                         " 2)")});
    shared::mainConnection().IBTransaction.commit();

    const ContaDoModelo contas[] = {
        {8, "SICREDI 240", "748", "0165", "623", "12345", "25/200031-7", "12345%1%2.CRM", "Sicredi - CNAB 240"},
        {16, "SICREDI 400", "748", "0165", "623", "12345", "25/200032-5", "12345%1%2.CRM", "Sicredi - CNAB 400"},
        {19, "BMP", "274", "0001", "1234567", "", "12345678901-2", "CG%3" "12341.rem", "BMP"},
        {20, "INTER", "077", "0001", "1234567", "", "", "CI400_001_0000001.rem", "Banco Inter"},
        {3, "HSBC", "399", "1234", "76543", "12345", "12345000010", "CH%401.REM", "HSBC - cobrança CNR"},
        {5, "UNIBANCO", "409", "1234", "76543", "998877", "123456789012345", "CH%401.REM", "Unibanco"},
        {10, "BANCO REAL", "356", "1234", "76543", "998877", "1234560000001", "CH%401.REM", "Banco Real"},
    };
    int titulo = 9100;
    for (const ContaDoModelo& c : contas) {
        SCOPED_TRACE(c.nome);
        const QString pastaRemessa = QDir(remessas).filePath(QString::number(c.modelo));
        QDir().mkpath(pastaRemessa);

        // The account, typed in its register.
        auto* cadastro = qobject_cast<TfrmCadastroContasCorrentes*>(abre(QStringLiteral("TfrmCadastroContasCorrentes"), "FICHA"));
        ASSERT_NE(cadastro, nullptr) << avisos().toStdString();
        ativa();
        auto* ds = cadastro->dsPadrao->dataSet();
        tecla(cadastro->edBanco, Qt::Key_F2);
        ASSERT_EQ(ds->state(), DataSetState::Insert) << avisos().toStdString();
        digitaCampo(cadastro, "NM_CONTA", QLatin1String(c.nome));
        escolheValor(cadastro->findChild<QComboBox*>(QStringLiteral("ID_TITULAR")), 901);
        escolheNaLista(cadastro->findChild<QComboBox*>(QStringLiteral("ID_BANCO")), c.modelo == 19 ? 909 : c.modelo == 20 ? 910 : 908);
        digitaCampo(cadastro, "CD_BANCO", QLatin1String(c.banco));
        digitaCampo(cadastro, "DV_BANCO", c.modelo == 8 || c.modelo == 16 ? QStringLiteral("X") : QStringLiteral("1"));
        digitaCampo(cadastro, "CD_AGENCIA", QLatin1String(c.agencia));
        digitaCampo(cadastro, "DV_AGENCIA", QStringLiteral("02"));
        digitaCampo(cadastro, "CD_CONTA", QLatin1String(c.conta));
        digitaCampo(cadastro, "DV_CONTA", QStringLiteral("8"));
        // The model picked in the list's popup (F4, the arrows, Enter).
        mostraPagina(cadastro->lkModelo);
        cadastro->lkModelo->setFocus();
        escolheNaLista(cadastro->lkModelo, c.modelo);
        QApplication::processEvents();
        ASSERT_EQ(cadastro->lkModelo->currentData(), QVariant(c.modelo)) << cadastro->lkModelo->currentText().toStdString();
        if (*c.cedente)
            digitaCampo(cadastro, "CD_CEDENTE", QLatin1String(c.cedente));
        if (c.modelo == 10)
            digitaCampo(cadastro, "NO_NOSSONUMERO_FIXO", QStringLiteral("123456"));
        escolheNaLista(cadastro->findChild<QComboBox*>(QStringLiteral("CD_EDI_IDENTIFICACAO")), QStringLiteral("N"));
        digitaCampo(cadastro, "CD_CARTEIRA", c.modelo == 8 || c.modelo == 16 ? QStringLiteral("1") : QStringLiteral("112"));
        // The firm prints the boletos of Sicredi and BMP; Inter's the bank does.
        const bool firmaImprime = c.modelo != 20;
        mostraPagina(cadastro->lkImprime);
        if (cadastro->lkImprime->isEnabled())
            escolheNaLista(cadastro->lkImprime, firmaImprime ? QStringLiteral("E") : QStringLiteral("B"));
        if (firmaImprime) {
            digitaCampo(cadastro, "NO_PROXIMO_NUM", QStringLiteral("1"));
            if (c.modelo == 19)
                digitaCampo(cadastro, "NO_NOSSONUMERO_FIXO", QStringLiteral("12345"));
        }
        {
            auto* local = cadastro->findChild<QPlainTextEdit*>(QStringLiteral("DS_LOCAL_PAGTO"));
            ASSERT_NE(local, nullptr);
            mostraPagina(local);
            local->setFocus();
            QTest::keyClicks(local, QStringLiteral("Pagavel em qualquer banco ate o vencimento"));
        }
        digitaCampo(cadastro, "PO_MULTA", QStringLiteral("2"));
        digitaCampo(cadastro, "PO_JUROS", QStringLiteral("3"));
        digitaCampo(cadastro, "DS_DIRETORIO_ENVIO", pastaRemessa);
        digitaCampo(cadastro, "DS_DIRETORIO_RECEB", retornos);
        digitaCampo(cadastro, "NO_PROX_REMESSA", QStringLiteral("1"));
        mostraPagina(cadastro->lkModelo);
        foto((QStringLiteral("conta-modelo-%1").arg(c.modelo)).toLatin1().constData());
        tecla(cadastro->edCedente, Qt::Key_F3);
        ASSERT_EQ(ds->state(), DataSetState::Browse) << avisos().toStdString();
        const QString idConta = segundaEstacao(QStringLiteral("select ID_CONTA from CAD_CONTA where NM_CONTA = '%1'").arg(QLatin1String(c.nome)));
        ASSERT_FALSE(idConta.isEmpty());
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_MODELO_COB_BANCO || ' ' || CD_BANCO || ' ' || ST_IMPRIME_BOLETO from CAD_CONTA"
                                                " where ID_CONTA = %1")
                                     .arg(idConta))
                      .toStdString(),
                  QStringLiteral("%1 %2 %3").arg(c.modelo).arg(QLatin1String(c.banco), firmaImprime ? QStringLiteral("E") : QStringLiteral("B"))
                      .toStdString());
        tecla(cadastro->edCedente, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // The title, numbered by its boleto printed from the movement form.
        ++titulo;
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                             " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                             " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA,"
                                             " DS_EDI_INSTRUCOES_COBRANCA) values (1, %1, 902, 901,"
                                             " 901, 2, -2,"
                                             " 'S', current_date - 1, current_date + 30, 100, 100, %2, 'D%1', null,"
                                             " 'Não receber após 30 dias' || ascii_char(13) || ascii_char(10) || 'Juros de 0,10 ao dia')")
                                  .arg(titulo)
                                  .arg(idConta)});
        shared::mainConnection().IBTransaction.commit();
        if (firmaImprime) {
            auto* financeiro = qobject_cast<TfrmMovimentoFinanceiro*>(abre(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
            ASSERT_NE(financeiro, nullptr) << avisos().toStdString();
            financeiro->FiltraMovimentos(QStringLiteral(" where id_financeiro = %1").arg(titulo));
            QApplication::processEvents();
            auto* boleto = financeiro->findChild<QPushButton*>(QStringLiteral("btnBoleto"));
            ASSERT_NE(boleto, nullptr);
            Script::clearShown();
            tecla(boleto, Qt::Key_Space);
            platform::ui::ReportPreview* previa = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* pr = qobject_cast<platform::ui::ReportPreview*>(w); pr && pr->isVisible())
                    previa = pr;
            ASSERT_NE(previa, nullptr) << avisos().toStdString();
            foto((QStringLiteral("boleto-modelo-%1").arg(c.modelo)).toLatin1().constData());
            delete previa;
            ativa();
            tecla(boleto, Qt::Key_Escape);
            testsupport::liberaFechadas();
        }
        const QString nossoNumero =
            segundaEstacao(QStringLiteral("select coalesce(NO_DOC_COBRANCA, '') from MOV_FINANCEIRO where ID_FINANCEIRO = %1").arg(titulo));
        EXPECT_EQ(nossoNumero.size(), QString::fromLatin1(c.nossoNumero).size()) << nossoNumero.toStdString();

        // The remittance.
        auto* remessa = qobject_cast<TfrmGerarArquivoCobrancaRegistrada*>(abre(QStringLiteral("TfrmGerarArquivoCobrancaRegistrada")));
        ASSERT_NE(remessa, nullptr) << avisos().toStdString();
        QApplication::processEvents();
        escolheValor(remessa->lkConta, idConta.toInt());
        digita(remessa->dtFim, hoje.toString(QStringLiteral("dd/MM/yyyy")));
        Script::clearShown();
        responde(platform::ui::No);
        foto((QStringLiteral("remessa-modelo-%1").arg(c.modelo)).toLatin1().constData());
        tecla(remessa->bttGerarArquivo, Qt::Key_Space);
        QString esperado = QString::fromLatin1(c.arquivo);
        esperado.replace(QStringLiteral("%1"), QString(QString::fromLatin1("123456789OND").at(hoje.month() - 1)));
        esperado.replace(QStringLiteral("%2"), hoje.toString(QStringLiteral("dd")));
        esperado.replace(QStringLiteral("%3"), hoje.toString(QStringLiteral("ddMMyyyy")));
        esperado.replace(QStringLiteral("%4"), hoje.toString(QStringLiteral("ddMM")));
        EXPECT_TRUE(QFile::exists(QDir(pastaRemessa).filePath(esperado))) << esperado.toStdString() << " " << avisos().toStdString()
                                                                         << " " << QDir(pastaRemessa).entryList().join(' ').toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ST_EDI_GERAR_ARQUIVO || NO_EDI_ARQUIVO_COB from MOV_FINANCEIRO"
                                                " where ID_FINANCEIRO = %1")
                                     .arg(titulo))
                      .toStdString(),
                  "N1");
        tecla(remessa->bttGerarArquivo, Qt::Key_Escape);
        testsupport::liberaFechadas();
        // Banco Real's returns are not read.
        if (c.modelo == 10)
            continue;

        // The bank's return.
        const QString arquivoRetorno = QDir(retornos).filePath(QStringLiteral("RET%1.TXT").arg(c.modelo));
        {
            QFile f(arquivoRetorno);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            for (const QString& l : cnRetorno(c, titulo, nossoNumero, hoje.addDays(-1)))
                f.write(platform::toLatin1(l) + "\r\n");
        }
        auto* retorno =
            qobject_cast<TfrmProcessarRetornoCobrancaRegistrada*>(abre(QStringLiteral("TfrmProcessarRetornoCobrancaRegistrada")));
        ASSERT_NE(retorno, nullptr) << avisos().toStdString();
        QApplication::processEvents();
        escolheValor(retorno->lkContaCobranca, idConta.toInt());
        digita(retorno->fedtArquivoRetorno, arquivoRetorno);
        foto((QStringLiteral("retorno-modelo-%1").arg(c.modelo)).toLatin1().constData());
        Script::clearShown();
        responde(platform::ui::No);
        tecla(retorno->BitBtn2, Qt::Key_Space);
        EXPECT_TRUE(QFile::exists(QDir(retornos).filePath(QStringLiteral("RET%1.log").arg(c.modelo)))) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select cast(DT_BAIXA as varchar(10)) || ' ' || VL_BAIXA from MOV_FINANCEIRO"
                                                " where ID_FINANCEIRO = %1")
                                     .arg(titulo))
                      .toStdString(),
                  (hoje.addDays(-1).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 100.00")).toStdString())
            << avisos().toStdString();
        tecla(retorno->BitBtn2, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }
}

}  // namespace
