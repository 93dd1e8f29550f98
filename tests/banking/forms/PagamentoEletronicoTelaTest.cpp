#include "banking/UnDetalhesPagtoEletronico.h"
#include "banking/UnPagamentoEletronico.h"
#include "banking/forms/BankingForms.h"
#include "banking/forms/UnCadastroFinalidades.h"
#include "banking/forms/UnDetalhesPagtoEletronico.h"
#include "banking/forms/UnPagamentoEletronicoTelas.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// A boleto of bank 341 (factor 1000, R$ 150,00) and its digitable line.
const char* const petLinha341 = "34191090080000000003400000000000410000000015000";

// Company 1 pays supplier 2 from account 1 (bank 341). Payables by
// electronic payment: 21 a boleto (type 20, form 31) not yet marked, 22 a
// credit already sent in file 5, 23 without details.
class PagtoEletronicoTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        QStringList sql{
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ LTDA', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (2, 'FORNECEDOR', 'FORNECEDOR', 'S')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (1, 'DESPESAS', 'D')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (1, 'COMPRAS', 1, 1, 'N')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO) values (1, 'ITAU', 1, '341')"),
            QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', ST_TITULAR_DIFERENTE_NF = 'N'"),
        };
        auto documento = [&](int id, const QString& colunas, const QString& valores) {
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                  " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA,"
                                  " ID_TP_PAGTO%2) values (%1, 'D%1', 2, 1, 1, 1, '2026-12-01', '2026-12-20', 150, 150, 0, 1, -1%3)")
                       .arg(id)
                       .arg(colunas, valores);
        };
        documento(21, QStringLiteral(", ID_EDI_TP_PAGTO, ID_EDI_FORMA_PAGTO, NO_DOC_COBRANCA"),
                  QStringLiteral(", 20, 31, '%1'").arg(QLatin1String(petLinha341)));
        documento(22, QStringLiteral(", ID_EDI_TP_PAGTO, ID_EDI_FORMA_PAGTO, ST_EDI_GERAR_ARQUIVO, NO_EDI_ARQUIVO, CD_EDI_BANCO"),
                  QStringLiteral(", 20, 1, 'N', 5, '341'"));
        documento(23, QString(), QString());
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        // Document 21 starts every test with its boleto line, whatever form
        // or mark an earlier test stored.
        naOutraEstacao(QStringLiteral("update MOV_FINANCEIRO set ID_EDI_TP_PAGTO = 20, ID_EDI_FORMA_PAGTO = 31, NO_DOC_COBRANCA = '%1',"
                                      " ST_EDI_GERAR_ARQUIVO = null, CD_EDI_BANCO = null where ID_FINANCEIRO = 21")
                           .arg(QLatin1String(petLinha341)));
        shared::setLogUserSource([] { return 0; });
        DmDezeridi = new TDmDezeridi;
        dmFinanceiro = new TdmFinanceiro;
        finance::InstalaRegrasFinanceiro(*dmFinanceiro);
        finance::InstalaRegrasContaCorrente(*dmFinanceiro);
        finance::InstalaRegrasCadastrosFinanceiros(*dmFinanceiro);
        dmLookUp = new TdmLookUp;
        finance::forms::installFinanceForms();
        banking::forms::installBankingForms();
        mostra();
        mw->resize(1366, 768);
    }

    void TearDown() override
    {
        ScreenSuite::TearDown();
        shared::setLogUserSource({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }

    // Opens the details of a payable through the movement form's button;
    // `acao` runs on the dialog shown, which then closes with "Fechar".
    void detalhes(int id, const std::function<void(TfrmDetalhesPagtoEletronico&)>& acao, const QString& png = {})
    {
        auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abre(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
        ASSERT_NE(tela, nullptr);
        tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = %1").arg(id));
        QApplication::processEvents();
        bool aberto = false;
        Script::queueDialog([&](QDialog& d) {
            auto& dialogo = dynamic_cast<TfrmDetalhesPagtoEletronico&>(d);
            dialogo.show();
            QApplication::processEvents();
            aberto = true;
            if (!png.isEmpty())
                dialogo.grab().save(png);
            acao(dialogo);
            dialogo.BitBtn1->click();
            return int(QDialog::Accepted);
        });
        tela->BitBtn4->click();
        QApplication::processEvents();
        EXPECT_TRUE(aberto);
        tela->close();
    }

    static QString coluna(int id, const char* nome)
    {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select coalesce(%1, 'nulo') from MOV_FINANCEIRO where ID_FINANCEIRO = %2")
                                .arg(QLatin1String(nome))
                                .arg(id));
    }
    static QString ultimaMensagem() { return Script::shown().empty() ? QString() : Script::shown().back().text; }
};

TEST(PagtoEletronicoLinha, DigitosDosBlocosELinhaDividida)
{
    const QString linha = QString::fromLatin1(petLinha341);
    const banking::BlocosLinhaDigitavel b = banking::divideLinhaDigitavel(linha);
    EXPECT_EQ(b.bloco1, QStringLiteral("3419109008"));
    EXPECT_EQ(b.dv, QStringLiteral("4"));
    EXPECT_EQ(b.bloco4, QStringLiteral("10000000015000"));
    EXPECT_EQ(banking::juntaLinhaDigitavel(b), linha);
    EXPECT_TRUE(banking::linhaDigitavelCompleta(b));
    struct Caso {
        int bloco;
        const char* digitos;
        bool valido;
    };
    for (const Caso& c : {Caso{1, "3419109008", true}, Caso{1, "3419109007", false}, Caso{1, "341910900", true},
                          Caso{1, "34191A9008", false}, Caso{2, "00000000034", true}, Caso{2, "00000000035", false},
                          Caso{3, "00000000000", true}})
        EXPECT_EQ(banking::blocoLinhaValido(c.bloco, QString::fromLatin1(c.digitos)), c.valido) << c.digitos;
    EXPECT_TRUE(banking::bloco4LinhaValido(b));
    banking::BlocosLinhaDigitavel errado = b;
    errado.dv = QStringLiteral("5");
    EXPECT_FALSE(banking::bloco4LinhaValido(errado));
    EXPECT_EQ(banking::completaBloco4(QStringLiteral("1500")), QStringLiteral("00000000001500"));
    EXPECT_EQ(banking::completaBloco4(QString()), QString());
    EXPECT_EQ(banking::digitosBloco(QStringLiteral("34191.09008")), QStringLiteral("3419109008"));
    EXPECT_EQ(banking::formasDoTipoPagto(22), (std::vector<int>{16, 17, 18}));
    EXPECT_TRUE(banking::formasDoTipoPagto(30).empty());
}

TEST_F(PagtoEletronicoTela, LinhaDigitavelConferidaBlocoABlocoEGuardada)
{
    detalhes(
        21,
        [](TfrmDetalhesPagtoEletronico& d) {
            EXPECT_EQ(d.lkEDI_TP_PAGTO->currentData().toInt(), 20);
            EXPECT_EQ(d.RxDBLookupCombo1->currentData().toInt(), 31);
            EXPECT_EQ(d.RxDBLookupCombo1->count(), 13);  // "<NENHUMA>" and the 12 forms of type 20
            EXPECT_EQ(banking::digitosBloco(d.edtBloco1->text()), QStringLiteral("3419109008"));
            EXPECT_EQ(d.edtBloco4->text(), QStringLiteral("10000000015000"));
            EXPECT_TRUE(d.Edt_CD_BANCO->isReadOnly());  // a boleto takes no favoured account
            EXPECT_TRUE(d.cbGerarArquivo->isEnabled());

            // Block 1 typed again: a wrong tenth digit is refused and the box emptied.
            d.edtBloco1->clear();
            d.edtBloco1->setFocus();
            Script::clearShown();
            QTest::keyClicks(d.edtBloco1, QStringLiteral("3419109007"));
            EXPECT_EQ(ultimaMensagem(), QStringLiteral("Bloco 1 incorreto, Digite novamente"));
            EXPECT_TRUE(banking::digitosBloco(d.edtBloco1->text()).isEmpty());
            Script::clearShown();
            QTest::keyClicks(d.edtBloco1, QStringLiteral("3419109008"));
            EXPECT_TRUE(Script::shown().empty());
            EXPECT_EQ(QApplication::focusWidget(), d.edtBloco2);

            // A value left short is zero-filled; a wrong DV is refused with block 4.
            d.edtBloco4->setFocus();
            d.edtBloco4->clear();
            QTest::keyClicks(d.edtBloco4, QStringLiteral("1500"));
            d.edtDV->setFocus();
            EXPECT_EQ(d.edtBloco4->text(), QStringLiteral("00000000001500"));
            d.edtDV->clear();
            QTest::keyClicks(d.edtDV, QStringLiteral("5"));
            d.edtBloco4->clear();
            QTest::keyClicks(d.edtBloco4, QStringLiteral("10000000015000"));
            EXPECT_EQ(ultimaMensagem(), QStringLiteral("Bloco 4 ou DV incorreto, Digite novamente"));
            EXPECT_TRUE(d.edtDV->text().isEmpty());
            QTest::keyClicks(d.edtDV, QStringLiteral("4"));
            QTest::keyClicks(d.edtBloco4, QStringLiteral("10000000015000"));

            d.cbGerarArquivo->click();
        },
        pasta + QStringLiteral("/pagto_detalhes.png"));
    EXPECT_EQ(coluna(21, "NO_DOC_COBRANCA"), QString::fromLatin1(petLinha341));
    EXPECT_EQ(coluna(21, "ST_EDI_GERAR_ARQUIVO"), QStringLiteral("S"));
}

TEST_F(PagtoEletronicoTela, LinhaIncompletaPerguntaENaoGuarda)
{
    detalhes(21, [](TfrmDetalhesPagtoEletronico& d) {
        d.edtBloco3->clear();
        // Yes keeps the dialog open on block 1; No closes without storing the line.
        Script::queueAnswer(platform::ui::Yes);
        Script::queueAnswer(platform::ui::No);
        d.BitBtn1->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("A linha digitável para bloqueto bancário está incorreta.\n"
                                                   "Deseja corrigir esta informação?"));
    });
    EXPECT_EQ(coluna(21, "NO_DOC_COBRANCA"), QString::fromLatin1(petLinha341));
}

TEST_F(PagtoEletronicoTela, OutraFormaTravaALinhaEAMantem)
{
    detalhes(21, [](TfrmDetalhesPagtoEletronico& d) {
        EXPECT_FALSE(d.edtBloco1->isReadOnly());
        d.RxDBLookupCombo1->setCurrentIndex(d.RxDBLookupCombo1->findData(41));
        EXPECT_TRUE(d.edtBloco1->isReadOnly());
        EXPECT_FALSE(d.Edt_CD_BANCO->isReadOnly());
        EXPECT_EQ(banking::digitosBloco(d.edtBloco1->text()), QStringLiteral("3419109008"));
    });
    EXPECT_EQ(coluna(21, "NO_DOC_COBRANCA"), QString::fromLatin1(petLinha341));
    EXPECT_EQ(coluna(21, "ID_EDI_FORMA_PAGTO"), QStringLiteral("41"));
}

// The file's number and the return's code, date and batch are typed by hand
// and stored; the generation's date and the bank's number are only shown.
TEST_F(PagtoEletronicoTela, NumeroDoArquivoEDadosDoRetornoDigitados)
{
    detalhes(21, [](TfrmDetalhesPagtoEletronico& d) {
        EXPECT_TRUE(d.DBDateEdit1->isReadOnly());
        EXPECT_TRUE(d.DBEdit3->isReadOnly());
        const std::pair<QLineEdit*, const char*> digitados[] = {
            {d.DBEdit1, "12"}, {d.DBEdit2, "00"}, {d.edDataRetorno, "05/03/2026"}, {d.DBEdit4, "3"}};
        for (const auto& [campo, texto] : digitados) {
            EXPECT_FALSE(campo->isReadOnly()) << campo->objectName().toStdString();
            campo->setFocus();
            campo->selectAll();
            QTest::keyClicks(campo, QLatin1String(texto));
            QTest::keyClick(campo, Qt::Key_Tab);
        }
    });
    EXPECT_EQ(coluna(21, "NO_EDI_ARQUIVO"), QStringLiteral("12"));
    EXPECT_EQ(coluna(21, "CD_EDI_RETORNO"), QStringLiteral("00"));
    EXPECT_EQ(coluna(21, "DT_EDI_RETORNO"), QStringLiteral("2026-03-05"));
    EXPECT_EQ(coluna(21, "NO_EDI_LOTE"), QStringLiteral("3"));
}

TEST_F(PagtoEletronicoTela, PagamentoJaEnviadoAbreTravado)
{
    detalhes(22, [](TfrmDetalhesPagtoEletronico& d) {
        EXPECT_FALSE(d.lkEDI_TP_PAGTO->isEnabled());
        EXPECT_FALSE(d.RxDBLookupCombo1->isEnabled());
        EXPECT_TRUE(d.Edt_CD_BANCO->isReadOnly());
        EXPECT_FALSE(d.cbGerarArquivo->isEnabled());
        EXPECT_TRUE(d.edtBloco1->isReadOnly());
        EXPECT_EQ(d.DBEdit1->text(), QStringLiteral("5"));
    });
}

TEST_F(PagtoEletronicoTela, TipoDeTributosOfereceSoDarfGpsESimples)
{
    detalhes(23, [](TfrmDetalhesPagtoEletronico& d) {
        EXPECT_EQ(d.RxDBLookupCombo1->count(), 1);
        // Ticked and unticked again: not marked, never "sent".
        d.cbGerarArquivo->click();
        d.cbGerarArquivo->click();
        d.lkEDI_TP_PAGTO->setCurrentIndex(d.lkEDI_TP_PAGTO->findData(22));
        ASSERT_EQ(d.RxDBLookupCombo1->count(), 4);
        EXPECT_EQ(d.RxDBLookupCombo1->itemData(1).toInt(), 16);
        d.RxDBLookupCombo1->setCurrentIndex(3);
        EXPECT_TRUE(d.Edt_CD_BANCO->isReadOnly());  // DARF Simples: no favoured account
        d.lkEDI_TP_PAGTO->setCurrentIndex(0);      // "<NENHUM>" clears the form
        EXPECT_EQ(d.RxDBLookupCombo1->currentIndex(), 0);
    });
    EXPECT_EQ(coluna(23, "ID_EDI_FORMA_PAGTO"), QStringLiteral("nulo"));
    EXPECT_EQ(coluna(23, "ID_EDI_TP_PAGTO"), QStringLiteral("nulo"));
    EXPECT_NE(coluna(23, "ST_EDI_GERAR_ARQUIVO"), QStringLiteral("N"));
}

TEST_F(PagtoEletronicoTela, TelasDoMenuAbremELevamOFocoEmOrdem)
{
    const std::pair<const char*, const char*> telas[] = {{"TfrmGerarArquivoPagtoEletronico", "pagto_gerar.png"},
                                                        {"TfrmArquivoEDIRetorno", "pagto_retorno.png"},
                                                        {"TfrmCancelarArquivoEDI", "pagto_cancelar.png"}};
    for (const auto& [classe, png] : telas) {
        QWidget* w = abre(QLatin1String(classe));
        ASSERT_NE(w, nullptr) << classe;
        QApplication::processEvents();
        EXPECT_LE(w->frameGeometry().width(), 1366);
        EXPECT_LE(w->frameGeometry().height(), 768);
        mw->grab().save(QDir(pasta).filePath(QLatin1String(png)));
        w->close();
        QApplication::processEvents();
    }
    auto* gerar = qobject_cast<TfrmGerarArquivoPagtoEletronico*>(abre(QStringLiteral("TfrmGerarArquivoPagtoEletronico")));
    ASSERT_NE(gerar, nullptr);
    QApplication::processEvents();
    EXPECT_GT(gerar->lkConta->count(), 1);
    // Tab walks company, dates, account, the option and the buttons.
    std::vector<QWidget*> ordem{gerar->lkEmpresa, gerar->DateEdit1, gerar->DateEdit2, gerar->lkConta,
                                gerar->ckOpcionais, gerar->BitBtn3, gerar->BitBtn2, gerar->BitBtn1};
    gerar->activateWindow();
    for (size_t i = 0; i + 1 < ordem.size(); ++i) {
        ordem[i]->setFocus();
        QTest::keyClick(ordem[i], Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), ordem[i + 1]) << i;
    }
    // Without an account the run stops with its message.
    gerar->lkConta->setCurrentIndex(0);
    Script::clearShown();
    gerar->BitBtn3->click();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Selecione uma Conta Corrente para débito."));
    gerar->close();

    for (const char* classe : {"TfrmCadastroFinalidadeDOC", "TfrmCadastroFinalidadeTED"}) {
        auto* reg = qobject_cast<TfrmCadastroFinalidade*>(abre(QLatin1String(classe), "FICHA"));
        ASSERT_NE(reg, nullptr) << classe;
        QApplication::processEvents();
        EXPECT_GT(testsupport::readFromSecondAttachment(databasePath(),
                                                        QStringLiteral("select count(*) from TAB_EDI_FINALIDADE_%1")
                                                            .arg(QLatin1String(classe).right(3)))
                      .toInt(),
                  10);
        mw->bttMostrarTodosClick();
        reg->ExibeTabela();
        QApplication::processEvents();
        EXPECT_GT(reg->dsPadrao->dataSet()->recordCount(), 10) << classe;
        EXPECT_FALSE(mw->bttIncluir->isVisible());
        EXPECT_FALSE(mw->bttExcluir->isVisible());
        EXPECT_TRUE(reg->DBEdit1->isReadOnly());
        EXPECT_FALSE(mw->bttSalvar->isVisible());
        mw->grab().save(QDir(pasta).filePath(QStringLiteral("pagto_%1.png").arg(QLatin1String(classe))));
        reg->close();
        QApplication::processEvents();
    }
}

// The road through the screens: a payable scheduled today is evaluated,
// sent, answered by the bank as paid and then cannot be cancelled.
TEST_F(PagtoEletronicoTela, GeraProcessaRetornoECancelaPelasTelas)
{
    testsupport::execute({
        QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA) values (7, 'PAGTO', 1)"),
        QStringLiteral("update CAD_CONTA set ID_MOTIVO_CONTA = 7, CD_AGENCIA = '0350', CD_CONTA = '12345', DV_CONTA = '6'"
                       " where ID_CONTA = 1"),
        QStringLiteral("update CAD_PESSOA set NO_CNPJ_CPF = '11222333000181', TP_PESSOA = 'J' where ID_PESSOA = 1"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                       " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA,"
                       " ID_TP_PAGTO, ID_EDI_TP_PAGTO, ID_EDI_FORMA_PAGTO, CD_EDI_BANCO, CD_EDI_AGENCIA, CD_EDI_CONTA, DV_EDI_CONTA,"
                       " ST_EDI_GERAR_ARQUIVO) values (24, 'D24', 2, 1, 1, 1, 'today', 'today', 'today', 80, 80, 0, 1, -1, 20,"
                       " 1, '341', '123', '4567', '8', 'S')"),
    });
    shared::mainConnection().IBTransaction.commit();

    auto* gerar = qobject_cast<TfrmGerarArquivoPagtoEletronico*>(abre(QStringLiteral("TfrmGerarArquivoPagtoEletronico")));
    ASSERT_NE(gerar, nullptr);
    QApplication::processEvents();
    gerar->lkConta->setCurrentIndex(gerar->lkConta->findData(1));
    Script::clearShown();
    Script::queueAnswer(platform::ui::No);
    gerar->BitBtn3->click();
    EXPECT_TRUE(ultimaMensagem().startsWith(QStringLiteral("RESUMO DOS PAGAMENTOS: ")));
    EXPECT_EQ(coluna(24, "ST_EDI_GERAR_ARQUIVO"), QStringLiteral("S"));
    Script::queueAnswer(platform::ui::No);
    gerar->BitBtn2->click();
    const QString fechamento = ultimaMensagem();
    ASSERT_TRUE(fechamento.contains(QStringLiteral("gerado com sucesso"))) << fechamento.toStdString();
    EXPECT_EQ(coluna(24, "ST_EDI_GERAR_ARQUIVO"), QStringLiteral("N"));
    const QString numero = coluna(24, "NO_EDI_ARQUIVO");
    // The log's path closes the message; the file lies one folder up.
    const QString log = fechamento.mid(fechamento.indexOf(QStringLiteral("Arquivo de Log ")) + 15).chopped(1);
    const QFileInfo infoLog(log);
    const QString arquivo = infoLog.dir().absoluteFilePath(QStringLiteral("../") + infoLog.completeBaseName() +
                                                           QStringLiteral(".txt"));
    gerar->close();

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    f.close();
    ASSERT_EQ(linhas.size(), 5);
    linhas[0].replace(142, 1, QStringLiteral("2"));
    linhas[2].replace(230, 10, QStringLiteral("00        "));
    const QString retorno = QFileInfo(arquivo).absolutePath() + QStringLiteral("/RETORNO.txt");
    QFile r(retorno);
    ASSERT_TRUE(r.open(QIODevice::WriteOnly));
    r.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    r.close();

    auto* ret = qobject_cast<TfrmArquivoEDIRetorno*>(abre(QStringLiteral("TfrmArquivoEDIRetorno")));
    ASSERT_NE(ret, nullptr);
    QApplication::processEvents();
    ret->nm_Arquivo->setFocus();
    QTest::keyClicks(ret->nm_Arquivo, retorno);
    Script::queueAnswer(platform::ui::No);
    ret->BitBtn2->click();
    EXPECT_TRUE(ultimaMensagem().startsWith(QStringLiteral("Arquivo processado com sucesso.")));
    EXPECT_EQ(coluna(24, "CD_EDI_RETORNO"), QStringLiteral("00"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select count(*) from MOV_CONTA where ID_MOV_FINANC = 24")),
              QStringLiteral("1"));
    ret->close();

    auto* cancelar = qobject_cast<TfrmCancelarArquivoEDI*>(abre(QStringLiteral("TfrmCancelarArquivoEDI")));
    ASSERT_NE(cancelar, nullptr);
    QApplication::processEvents();
    cancelar->edtNumArquivoEDI->setFocus();
    QTest::keyClicks(cancelar->edtNumArquivoEDI, numero);
    cancelar->BitBtn2->click();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Cancelamento não permitido. Arquivo já processado pelo banco"));
    cancelar->close();
}

}  // namespace
