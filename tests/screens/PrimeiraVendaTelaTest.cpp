#include "banking/forms/UnRemessaCobranca.h"
#include "shared/UnDatas.h"
#include "banking/forms/UnRetornoCobranca.h"
#include "commercial/Fixtures.h"
#include "commercial/UnCalculoOperacao.h"
#include "commercial/UnPrecosCustos.h"
#include "commercial/UnRegrasNatureza.h"
#include "commercial/UnRegrasOperacao.h"
#include "commercial/UnValidacoesOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnDuplicaDocumento.h"
#include "commercial/forms/UnNaturezaOperacao.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "data/UnDmProdutos.h"
#include "data/UnDmNotaFiscal.h"
#include "data/UnRegrasNumeracao.h"
#include "data/UnRegrasParametros.h"
#include "data/forms/DataForms.h"
#include "data/forms/UnNumDocumento.h"
#include "data/forms/UnCadastroParametros.h"
#include "data/UndmLookUp.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasComissao.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/UnRegrasPagamento.h"
#include "fiscal/UnRegrasICMS.h"
#include "fiscal/forms/UnTabelasICMS.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroEnderecoPessoas.h"
#include "people/forms/UnCadastroCidades.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Messages.h"
#include "platform/core/Pending.h"
#include "platform/db/DataSet.h"
#include "products/UnPrecosProduto.h"
#include "products/UnRegrasCodigoProduto.h"
#include "products/UnRegrasComposicao.h"
#include "products/UnRegrasProduto.h"
#include "products/UnRegrasTabelaPreco.h"
#include "products/UnRegrasTipoGrupoProduto.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnCadastroProdutos.h"
#include "products/forms/UnCadastrosClassificacao.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnSeleciona.h"
#include "shared/UnWeb.h"
#include "support/ConferenciaRTC.h"
#include "support/Esquemas.h"
#include "support/TestTransmitter.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnNFeOperacao.h"
#include "support/FakeWebServer.h"
#include "support/Referencias.h"
#include "shell/LoginContext.h"
#include "shell/UnSenha.h"
#include "shell/forms/FerramentasAdministrador.h"
#include "shell/forms/UnSplash.h"
#include "screens/Programa.h"
#include "finance/forms/UnCadastroContasCorrentes.h"
#include "finance/forms/UnCadastroMotivoFinanceiro.h"
#include "finance/forms/UnCadastroPlanosPagamento.h"
#include "finance/forms/UnGerarLancamentoComissao.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/ui/ReportPreview.h"
#include "support/forms/ReportOutput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QToolButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSetState;

namespace {

// A firm's first day on a database made as --cria-banco makes it, with the
// installation rows and nothing else: the first password, the registers and
// the first sale, typed as a user would. The search windows that pick a
// person or a product answer with the one the user would pick; everything
// else goes through the screens' keys.
class PrimeiraVendaTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("primeira-venda"); }
    // Each case types the firm's registers and its first sale from the start.
    bool bancoPorCaso() const override { return true; }

    void SetUp() override
    {
        ProgramaSuite::SetUp();
        // The steps the program does not have yet pass by, as they do there.
        pendentes_ = std::make_unique<platform::PendingSteps>(fixtures::passosNaoConstruidos());
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
    }

    void TearDown() override
    {
        exchange::setImpressoraDANFE(nullptr);
        ProgramaSuite::TearDown();
        pendentes_.reset();
    }

    // The DANFE printer: each print's parameters.
    struct ImpressoraNFe : exchange::ImpressoraDANFE {
        QList<QStringList> chamadas;
        bool imprime(const QStringList& p) override
        {
            chamadas << p;
            return true;
        }
    };
    // The transmitter answers the NF-e while its details window is open.
    bool autorizaNFe_ = false;
    QString protocoloNFe_;
    std::shared_ptr<ImpressoraNFe> impressoraNFe_ = std::make_shared<ImpressoraNFe>();

    template <typename T>
    T* abreTela(const char* classe)
    {
        auto* tela = qobject_cast<T*>(abre(QString::fromLatin1(classe), "FICHA"));
        QApplication::processEvents();
        // The main window active again, as the desktop leaves it once a
        // window the screen showed while opening has gone.
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return tela;
    }

    // A key on the widget (it takes the focus first), and what it started.
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        if (alvo && QApplication::focusWidget() != alvo)
            alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(200);
        testsupport::esperaCliques();
    }
    // The text typed into the widget, left with Tab; accented letters come
    // as the keyboard sends them, a key event with their text.
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : texto) {
            if (c.unicode() < 128)
                QTest::keyClick(alvo, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // A list item picked by typing its first letters.
    static void escolhe(QComboBox* lista, const QString& inicio)
    {
        lista->setFocus();
        QTest::keyClicks(lista, inicio);
        QTest::qWait(50);
        QApplication::processEvents();
    }
    // The list's item holding `valor`, reached from the first with the
    // arrow keys.
    static void escolheValor(QComboBox* lista, const QVariant& valor)
    {
        ASSERT_NE(lista, nullptr);
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < lista->count() && lista->currentData() != valor; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(lista->currentData(), valor)
            << lista->objectName().toStdString() << " items " << lista->count() << " enabled " << lista->isEnabled()
            << " visible " << lista->isVisible() << " focus " << lista->hasFocus() << " at " << lista->currentIndex();
    }
    static void escolheTexto(QComboBox* lista, const QString& texto)
    {
        ASSERT_NE(lista, nullptr);
        const int i = lista->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString() << " not in " << lista->objectName().toStdString();
        escolheValor(lista, lista->itemData(i));
    }
    // The tabs that hold the widget brought forward with Alt and the
    // number their titles underline.
    static void mostraPagina(QWidget* campo)
    {
        for (QWidget* w = campo; w; w = w->parentWidget()) {
            auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
            const int i = abas ? abas->indexOf(w) : -1;
            if (i < 0 || abas->currentIndex() == i)
                continue;
            const QString titulo = abas->tabText(i);
            const int marca = titulo.indexOf(QLatin1Char('&'));
            if (marca < 0) {
                // A page whose title underlines no key: its tab bar, reached
                // with Tab, turns with the arrow keys.
                QTabBar* barra = abas->tabBar();
                barra->setFocus(Qt::TabFocusReason);
                for (int n = 0; n < abas->count() && abas->currentIndex() != i; ++n)
                    QTest::keyClick(barra, abas->currentIndex() < i ? Qt::Key_Right : Qt::Key_Left);
                QApplication::processEvents();
                ASSERT_EQ(abas->currentIndex(), i) << "the arrows did not reach " << titulo.toStdString();
                continue;
            }
            QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : abas;
            QTest::keyClick(foco, Qt::Key(titulo.at(marca + 1).toUpper().unicode()), Qt::AltModifier);
            QApplication::processEvents();
            ASSERT_EQ(abas->currentIndex(), i) << "Alt+" << titulo.at(marca + 1).toLatin1() << " did not show "
                                               << titulo.toStdString();
        }
        QApplication::processEvents();
    }
    // A check box ticked with the space bar.
    static void marca(QCheckBox* caixa)
    {
        ASSERT_NE(caixa, nullptr);
        caixa->setFocus();
        if (!caixa->isChecked())
            QTest::keyClick(caixa, Qt::Key_Space);
        QApplication::processEvents();
    }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }
    // The office screen as it stands, into the work folder (and into the
    // folder ERP_TELAS_PNG names, when set).
    void foto(QWidget*, const char* nome) const
    {
        const QImage imagem = telas::fotoTela(*mw);
        const QString arquivo = QString::fromLatin1(nome) + QStringLiteral(".png");
        imagem.save(QDir(pasta).filePath(arquivo));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            imagem.save(QDir(outra).filePath(QStringLiteral("primeira-venda-") + arquivo));
    }

    // A billing address for the person shown in the register, typed in the
    // addresses screen its button opens: the postal-code service does not
    // know the CEP, the city is picked from the installation's cities with
    // the arrow keys.
    void enderecoFaturamento(TfrmCadastroPessoas* pessoas, int pessoa, const char* nomeFoto)
    {
        servicoCEP.set("/ws/01001000/json/", 200, "{\"erro\": \"true\"}");
        shared::setSettingValue(QStringLiteral("ViaCEP/EnderecoBase"), servicoCEP.base());
        tecla(pessoas->BtnEndereco, Qt::Key_Space);
        auto* endereco = qobject_cast<TfrmCadastroEnderecoPessoas*>(mw->ActiveMDIChild());
        ASSERT_NE(endereco, nullptr) << avisos().toStdString();
        auto* linha = endereco->dsPadrao->dataSet();
        ASSERT_EQ(linha->state(), DataSetState::Insert) << avisos().toStdString();
        platform::ui::Script::clearShown();
        endereco->DBEdit1->setFocus();
        QTest::keyClicks(endereco->DBEdit1, QStringLiteral("01001-000"));
        QTest::keyClick(endereco->DBEdit1, Qt::Key_Return);
        QApplication::processEvents();
        escolheTexto(endereco->cbCidade, QStringLiteral("SAO PAULO - SP"));
        digita(endereco->edtLogradouro, QStringLiteral("Praca da Se"));
        digita(endereco->edtNumero, QStringLiteral("100"));
        digita(endereco->edtBairro, QStringLiteral("Se"));
        marca(endereco->findChild<QCheckBox*>(QStringLiteral("ST_FATURA")));
        foto(endereco, nomeFoto);
        platform::ui::Script::clearShown();
        tecla(endereco->edtBairro, Qt::Key_F3);
        ASSERT_EQ(linha->state(), DataSetState::Browse) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select NO_CEP || ' ' || ID_CIDADE || ' ' || ST_FATURA from CAD_END_PESSOA"
                                                " where ID_PESSOA = %1")
                                     .arg(pessoa))
                      .toStdString(),
                  "01001000 20 S");
        tecla(endereco->edtBairro, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }

    // The first day up to the first sale printed, through the program's
    // screens alone, by keyboard: our company with its billing address, an
    // operation type of our own document, its numbering, a client with its
    // CNPJ, address and fiscal marks, two products with their prices, and a
    // sale of both calculated and printed. Nothing is written but by the
    // screens.
    void primeiraVendaImpressa()
    {
        // --- our company ----------------------------------------------------------------------
        auto* pessoas = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas");
        ASSERT_NE(pessoas, nullptr);
        auto* pessoa = pessoas->dsPadrao->dataSet();
        tecla(pessoas->DBEdit2, Qt::Key_F2);
        ASSERT_EQ(pessoa->state(), DataSetState::Insert) << avisos().toStdString();
        escolhe(pessoas->cbTipoPessoa, QStringLiteral("J"));
        digita(pessoas->DBEdit2, QStringLiteral("Ferragens Primeira Ltda"));
        digita(pessoas->DBEdit3, QStringLiteral("PRIMEIRA"));
        marca(pessoas->ckNossaEmpresa);
        foto(pessoas, "1-empresa");
        // The documents an issuer of NF-e states: its CNPJ and state
        // registration, the mark of an issuer and its tax regime.
        auto* cnpjEmpresa = pessoas->findChild<QLineEdit*>(QStringLiteral("Documentação PJ|NO_CNPJ_CPF"));
        ASSERT_NE(cnpjEmpresa, nullptr);
        mostraPagina(cnpjEmpresa);
        cnpjEmpresa->setFocus();
        QTest::keyClicks(cnpjEmpresa, QStringLiteral("11.444.777/0001-61"));
        QTest::keyClick(cnpjEmpresa, Qt::Key_Tab);
        auto* ie = pessoas->findChild<QLineEdit*>(QStringLiteral("Documentação PJ|NO_IE_RG"));
        ASSERT_NE(ie, nullptr);
        ie->setFocus();
        QTest::keyClicks(ie, QStringLiteral("110042490114"));
        QTest::keyClick(ie, Qt::Key_Tab);
        auto* nossa = pessoas->findChild<QToolButton*>(QStringLiteral("btn(3E) Nossa empresa"));
        ASSERT_NE(nossa, nullptr);
        mostraPagina(nossa);
        tecla(nossa, Qt::Key_Space);
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("(3E) Nossa empresa|ST_EMITENTE_NFE")));
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("(3E) Nossa empresa|CT_TRIBUTACAO_ICMS")));
        escolheValor(pessoas->findChild<QComboBox*>(QStringLiteral("(3E) Nossa empresa|ID_REGIME_TRIBUTARIO")), -160);
        // Its services go by the national NFS-e, outside the Simples Nacional.
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("(3E) Nossa empresa|ST_EMITENTE_NFSE")));
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("(3E) Nossa empresa|ST_EMISSOR_NACIONAL_NFSE")));
        escolheTexto(pessoas->findChild<QComboBox*>(QStringLiteral("(3E) Nossa empresa|ID_REGIME_TRIBUTACAO_SERVICOS")),
                     QStringLiteral("Não Optante"));
        foto(pessoas, "1-empresa-emitente");
        mostraPagina(pessoas->DBEdit3);
        platform::ui::Script::clearShown();
        tecla(pessoas->DBEdit3, Qt::Key_F3);
        ASSERT_EQ(pessoa->state(), DataSetState::Browse) << avisos().toStdString();
        empresa = pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
        ASSERT_EQ(segundaEstacao(QStringLiteral("select CT_EMPRESA || TP_PESSOA from CAD_PESSOA where ID_PESSOA = %1").arg(empresa)),
                  QStringLiteral("SJ"));
        EXPECT_EQ(segundaEstacao(QStringLiteral("select NO_CNPJ_CPF || ' ' || NO_IE_RG || ' ' || ST_EMITENTE_NFE || CT_TRIBUTACAO_ICMS || ' ' || ID_REGIME_TRIBUTARIO"
                                                " from CAD_PESSOA where ID_PESSOA = %1")
                                     .arg(empresa))
                      .toStdString(),
                  "11444777000161 110042490114 SS -160");
        enderecoFaturamento(pessoas, empresa, "1-empresa-endereco");

        // --- the operation type: a sale of our own document, printed without a layout -----
        auto* tipos = abreTela<TfrmNaturezaOperacao>("TfrmNaturezaOperacao");
        ASSERT_NE(tipos, nullptr);
        auto* tipo = &DmDezeridi->IBQ_Nat_Operacao;
        tecla(tipos->edtNome, Qt::Key_F2);
        ASSERT_EQ(tipo->state(), DataSetState::Insert) << avisos().toStdString();
        digita(tipos->edtNome, QStringLiteral("VENDA"));
        digita(tipos->edtCodigo, QStringLiteral("5102"));
        escolheValor(tipos->cmbMovEstoque, 2);
        marca(qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_COMERCIAL"))));
        foto(tipos, "2-tipo");
        EXPECT_EQ(tipo->fieldByName(QStringLiteral("ID_TP_MOV_ESTOQUE")).asInteger(), 2);
        EXPECT_EQ(tipo->fieldByName(QStringLiteral("NM_NATUREZA_INTERNO")).asString(), QStringLiteral("VENDA"));
        EXPECT_EQ(tipo->fieldByName(QStringLiteral("ST_COMERCIAL")).asString(), QStringLiteral("S"));
        // Our own document, registered as printed without a layout ("SEM"),
        // priced by the sale price.
        auto* propria = tipos->chkNotaEmpresa;
        mostraPagina(propria);
        marca(propria);
        marca(tipos->chkImprimeNota);
        escolheValor(qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_MODELO_DOC"))), 6);
        digita(tipos->edtSerie, QStringLiteral("1"));
        foto(tipos, "2-tipo-impressao");
        auto* tipoPreco = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_TP_PRECO")));
        mostraPagina(tipoPreco);
        escolheValor(tipoPreco, 6);
        foto(tipos, "2-tipo-preco");
        // Saved from the first page, where the record keys act.
        mostraPagina(tipos->edtNome);
        platform::ui::Script::clearShown();
        tecla(tipos->edtNome, Qt::Key_F3);
        ASSERT_EQ(tipo->state(), DataSetState::Browse) << avisos().toStdString() << " focus "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-") << " "
            << tipo->fieldByName(QStringLiteral("ID_MODELO_DOC")).asString().toStdString() << " "
            << tipo->fieldByName(QStringLiteral("ST_NOTA_EMPRESA")).asString().toStdString();
        natureza = tipo->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ST_NOTA_EMPRESA || ST_IMPRIME_NOTA || ' ' || ID_MODELO_DOC || ' ' || ID_TP_PRECO"
                                                " from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = %1")
                                     .arg(natureza)),
                  QStringLiteral("SS 6 6"));

        // --- the numbering of our documents -------------------------------------------------
        auto* numeracao = abreTela<TfrmNumDocumento>("TfrmNumDocumento");
        ASSERT_NE(numeracao, nullptr);
        auto* numero = numeracao->dsPadrao->dataSet();
        tecla(numeracao->lkEmpresa, Qt::Key_F2);
        ASSERT_EQ(numero->state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(numeracao->lkEmpresa, empresa);
        escolheValor(numeracao->lkModeloDoc, 6);
        digita(numeracao->edtSerie, QStringLiteral("1"));
        digita(numeracao->edtProximoNumero, QStringLiteral("1"));
        foto(numeracao, "3-numeracao");
        tecla(numeracao->edtProximoNumero, Qt::Key_F3);
        ASSERT_EQ(numero->state(), DataSetState::Browse) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_EMPRESA || ' ' || ID_MODELO_DOC || ' ' || trim(DS_SERIE_NF) || ' ' || NO_PROXIMO_NUM"
                                                " from TAB_NUM_DOCUMENTO")),
                  QStringLiteral("%1 6 1 1").arg(empresa));

        // --- the client: a legal person with its CNPJ and a billing address ---------------
        pessoas = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas");
        ASSERT_NE(pessoas, nullptr);
        pessoa = pessoas->dsPadrao->dataSet();
        tecla(pessoas->DBEdit2, Qt::Key_F2);
        ASSERT_EQ(pessoa->state(), DataSetState::Insert) << avisos().toStdString();
        escolhe(pessoas->cbTipoPessoa, QStringLiteral("J"));
        digita(pessoas->DBEdit2, QStringLiteral("Construtora Cliente Ltda"));
        digita(pessoas->DBEdit3, QStringLiteral("CLIENTE"));
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("ck_CT_CLIENTE")));
        auto* cnpj = pessoas->findChild<QLineEdit*>(QStringLiteral("Documentação PJ|NO_CNPJ_CPF"));
        ASSERT_NE(cnpj, nullptr);
        mostraPagina(cnpj);
        // Alt+2 shows the legal person's documentation, writable while the
        // person is being inserted.
        ASSERT_TRUE(cnpj->isVisible());
        ASSERT_FALSE(cnpj->isReadOnly());
        // Typed into the empty masked edit (the test's Ctrl+A carries the
        // letter "a", which this mask takes as a character).
        cnpj->setFocus();
        QTest::keyClicks(cnpj, QStringLiteral("11.222.333/0001-81"));
        QTest::keyClick(cnpj, Qt::Key_Tab);
        if (clienteContribuinte_) {
            // A contributor of the ICMS, with its state registration.
            auto* ieCliente = pessoas->findChild<QLineEdit*>(QStringLiteral("Documentação PJ|NO_IE_RG"));
            ASSERT_NE(ieCliente, nullptr);
            ieCliente->setFocus();
            QTest::keyClicks(ieCliente, QStringLiteral("112223330003"));
            QTest::keyClick(ieCliente, Qt::Key_Tab);
        }
        foto(pessoas, "4-cliente-cnpj");
        // The fiscal marks Calcular requires of every recipient, chosen from
        // their codes on the group "(2B) Tributação" its button shows.
        tecla(pessoas->findChild<QToolButton*>(QStringLiteral("btn(2B) Tributação")), Qt::Key_Space);
        for (const auto& [coluna, codigo] : {std::pair{"CT_CONTRIBUINTE_ICMS", clienteContribuinte_ ? "S" : "N"},
                                             std::pair{"CT_CATEGORIA", "C"}}) {
            auto* lista = pessoas->findChild<QComboBox*>(QStringLiteral("(2B) Tributação|") + QLatin1String(coluna));
            ASSERT_NE(lista, nullptr) << coluna;
            ASSERT_TRUE(lista->isVisible()) << coluna;
            escolheValor(lista, QString::fromLatin1(codigo));
        }
        // The federal regime from the installation's list: another regime than the simplified one.
        escolheValor(pessoas->findChild<QComboBox*>(QStringLiteral("(2B) Tributação|ID_REGIME_TRIBUTARIO_FEDERAL")), -252);
        foto(pessoas, "4-cliente-tributacao");
        mostraPagina(pessoas->DBEdit3);
        foto(pessoas, "4-cliente");
        platform::ui::Script::clearShown();
        tecla(pessoas->DBEdit3, Qt::Key_F3);
        ASSERT_EQ(pessoa->state(), DataSetState::Browse) << avisos().toStdString();
        cliente = pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select CT_CLIENTE || TP_PESSOA || ' ' || NO_CNPJ_CPF || ' ' || CT_CONTRIBUINTE_ICMS"
                                                " || CT_CATEGORIA || ' ' || ID_REGIME_TRIBUTARIO_FEDERAL from CAD_PESSOA"
                                                " where ID_PESSOA = %1")
                                     .arg(cliente)),
                  QStringLiteral("SJ 11222333000181 %1C -252").arg(clienteContribuinte_ ? QLatin1Char('S') : QLatin1Char('N')));

        enderecoFaturamento(pessoas, cliente, "5-cliente-endereco");
        // --- two products with their sale prices -------------------------------------------
        auto* produtos = abreTela<TfrmCadastroProdutos>("TfrmCadastroProdutos");
        ASSERT_NE(produtos, nullptr);
        auto* produto = produtos->dsPadrao->dataSet();
        struct Novo {
            const char* codigo;
            const char* nome;
            const char* preco;
        };
        for (const Novo& n : {Novo{"A1", "Alicate", "12,50"}, Novo{"B2", "Broca", "3"}}) {
            tecla(produtos->DBEdit1, Qt::Key_F2);
            ASSERT_EQ(produto->state(), DataSetState::Insert) << avisos().toStdString();
            digita(produtos->DBEdit2, QString::fromLatin1(n.codigo));
            digita(produtos->edtNome, QString::fromLatin1(n.nome));
            if (auto* unidade = qobject_cast<QLineEdit*>(produtos->editor(QStringLiteral("DS_UNIDADE"))))
                digita(unidade, QStringLiteral("UN"));
            platform::ui::Script::clearShown();
            tecla(produtos->edtNome, Qt::Key_F3);
            ASSERT_EQ(produto->state(), DataSetState::Browse) << avisos().toStdString();
            idsProdutos << produto->fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
            // The price tab, unlocked by its button, saved on the way back to the
            // first tab.
            auto* venda = qobject_cast<QLineEdit*>(produtos->editor(QStringLiteral("VL_VENDA")));
            ASSERT_NE(venda, nullptr);
            mostraPagina(venda);
            tecla(produtos->findChild<QPushButton*>(QStringLiteral("btnAlterarPrecos")), Qt::Key_Space);
            ASSERT_FALSE(venda->isReadOnly());
            digita(venda, QString::fromLatin1(n.preco));
            foto(produtos, "6-produto-preco");
            mostraPagina(produtos->edtNome);
            ASSERT_EQ(produto->state(), DataSetState::Browse) << avisos().toStdString();
        }
        EXPECT_EQ(segundaEstacao(QStringLiteral("select list(CD_PRODUTO || ':' || VL_VENDA, ' ') from (select * from CAD_PRODUTO"
                                                " order by CD_PRODUTO)")),
                  QStringLiteral("A1:12.5000 B2:3.0000"));

        // --- the sale ------------------------------------------------------------------------
        // The search windows answer with the client and, line by line, the
        // products.
        shared::setPersonSearchLauncher([c = cliente](const QString&) { return c; });
        aEscolher = idsProdutos;
        shared::setProductSearchLauncher([this](bool, bool, int) { return aEscolher.isEmpty() ? 0 : aEscolher.takeFirst(); });
        venda = abreTela<TfrmNFComercio>("TfrmNFComercio");
        ASSERT_NE(venda, nullptr);
        auto& nf = dmProdutos->IBQ_NF_Comercio;
        tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
        ASSERT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(venda->RxDBLookupCombo9, natureza);
        tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
        ASSERT_EQ(nf.fieldByName(QStringLiteral("ID_DESTINATARIO_REMETENTE")).asInteger(), cliente) << avisos().toStdString();
        escolheValor(venda->cmbEmpresa, empresa);
        hoje = shared::hoje().toString(QStringLiteral("dd/MM/yyyy"));
        for (QLineEdit* data : {venda->edtEmissao, venda->edtEntradaSaida}) {
            // Reached by Tab, as the user does: the date shown is selected and typed over.
            data->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(data, hoje);
            QTest::keyClick(data, Qt::Key_Tab);
        }
        foto(venda, "7-venda");
        // Alt+2 saves the header and shows the lines.
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
        ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString();
        ASSERT_EQ(venda->pc->currentIndex(), 1) << avisos().toStdString();
        documento = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
        auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
        for (const char* quantidade : {"2,5", "1"}) {
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_F2);
            ASSERT_EQ(linhas.state(), DataSetState::Insert) << avisos().toStdString();
            ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(venda->DBEdit16));
            digita(venda->DBEdit16, QString::fromLatin1(quantidade));
            foto(venda, "8-venda-linha");
            tecla(QApplication::focusWidget(), Qt::Key_F3);
            ASSERT_EQ(linhas.state(), DataSetState::Browse) << avisos().toStdString();
        }
        EXPECT_EQ(segundaEstacao(QStringLiteral("select list(QT_PRODUTO || ':' || VL_UNITARIO || ':' || VL_TOTAL, ' ') from (select *"
                                                " from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = %1 order by ID_PRODUTO)")
                                     .arg(documento))
                      .toStdString(),
                  "2.500:12.5000:31.25 1.000:3.0000:3.00");

        // Calcular with Alt+C, Imprimir with Alt+I.
        platform::ui::Script::clearShown();
        tecla(venda->pc, Qt::Key_C, Qt::AltModifier);
        foto(venda, "9-venda-calculada");
        ASSERT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF || ' ' || VL_PRODUTOS || ' ' || VL_TOTAL_NF from MOV_NF_COMERCIO"
                                                " where ID_NF_COMERCIO = %1")
                                     .arg(documento))
                      .toStdString(),
                  "2 34.25 34.25")
            << avisos().toStdString();
        platform::ui::Script::clearShown();
        tecla(venda->pc, Qt::Key_I, Qt::AltModifier);
        foto(venda, "10-venda-impressa");
        EXPECT_EQ(segundaEstacao(QStringLiteral("select s.NM_ST_NF || ' ' || n.NR_NOTA_FISCAL || ' ' || trim(n.DS_SERIE_NF) from"
                                                " MOV_NF_COMERCIO n join FIX_ST_NF s on s.ID_ST_NF = n.ID_ST_NF"
                                                " where n.ID_NF_COMERCIO = %1")
                                     .arg(documento)),
                  QStringLiteral("IMPRESSO 1 1"))
            << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select NO_PROXIMO_NUM from TAB_NUM_DOCUMENTO")), QStringLiteral("2"));
        // The type levies neither ICMS nor IPI: the calculation stored both as
        // zero, on the document and on its lines.
        EXPECT_EQ(segundaEstacao(QStringLiteral("select VL_ICMS || ' ' || VL_IPI || ' ' || (select sum(coalesce(VL_ICMS, 0) +"
                                                " coalesce(VL_IPI, 0)) from MOV_NF_COMERCIO_ITEM i where i.ID_NF_COMERCIO ="
                                                " n.ID_NF_COMERCIO) from MOV_NF_COMERCIO n where ID_NF_COMERCIO = %1")
                                     .arg(documento))
                      .toStdString(),
                  "0.00 0.00 0.00");
    }

    // The registers a sale in installments reads, typed into their screens:
    // the receivables' motive with its group, and a 30/60 payment plan.
    void registrosDoPrazo()
    {
        // --- the group of the motives of the receivables -----------------------------
        auto* grupos = abreTela<TfrmCadastroGruposMotivo>("TfrmCadastroGruposMotivo");
        ASSERT_NE(grupos, nullptr);
        auto* nomeGrupo = grupos->findChild<QLineEdit*>(QStringLiteral("NM_GRUPO_MOTIVO"));
        ASSERT_NE(nomeGrupo, nullptr);
        auto* grupo = grupos->NomeDataSet;
        ASSERT_NE(grupo, nullptr);
        tecla(nomeGrupo, Qt::Key_F2);
        ASSERT_EQ(grupo->state(), DataSetState::Insert) << avisos().toStdString();
        digita(nomeGrupo, QStringLiteral("RECEITAS"));
        escolheValor(grupos->findChild<QComboBox*>(QStringLiteral("CD_GRUPO_CONTABIL")), QStringLiteral("R"));
        foto(grupos, "20-grupo-motivo");
        platform::ui::Script::clearShown();
        tecla(nomeGrupo, Qt::Key_F3);
        ASSERT_EQ(grupo->state(), DataSetState::Browse) << avisos().toStdString();
        idGrupoMotivo = grupo->fieldByName(QStringLiteral("ID_GRUPO_MOTIVO")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select NM_GRUPO_MOTIVO || ' ' || CD_GRUPO_CONTABIL from TAB_GRUPO_MOTIVO"
                                                " where ID_GRUPO_MOTIVO = %1")
                                     .arg(idGrupoMotivo)),
                  QStringLiteral("RECEITAS R"));
        tecla(nomeGrupo, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // --- the motive of the sales' receivables -------------------------------------
        auto* motivos = abreTela<TfrmCadastroMotivoFinanceiro>("TfrmCadastroMotivoFinanceiro");
        ASSERT_NE(motivos, nullptr);
        auto* motivo = motivos->NomeDataSet;
        ASSERT_NE(motivo, nullptr);
        tecla(motivos->edDescricao, Qt::Key_F2);
        ASSERT_EQ(motivo->state(), DataSetState::Insert) << avisos().toStdString();
        digita(motivos->edDescricao, QStringLiteral("VENDAS"));
        escolheValor(motivos->lkGrupo, idGrupoMotivo);
        escolheValor(motivos->findChild<QComboBox*>(QStringLiteral("ID_TP_MOV_FINANC")), 2);
        foto(motivos, "21-motivo");
        mostraPagina(motivos->edHistorico);
        digita(motivos->edHistorico, QStringLiteral("VENDA"));
        mostraPagina(motivos->edDescricao);
        platform::ui::Script::clearShown();
        tecla(motivos->edDescricao, Qt::Key_F3);
        ASSERT_EQ(motivo->state(), DataSetState::Browse) << avisos().toStdString();
        idMotivo = motivo->fieldByName(QStringLiteral("ID_MOTIVO_FINANC")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select DS_MOTIVO_FINANC || ' ' || ID_GRUPO_MOTIVO || ' ' || ID_TP_MOV_FINANC"
                                                " || ' ' || DS_HISTORICO from TAB_MOTIVO_FINANC where ID_MOTIVO_FINANC = %1")
                                     .arg(idMotivo)),
                  QStringLiteral("VENDAS %1 2 VENDA").arg(idGrupoMotivo));
        tecla(motivos->edDescricao, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // --- a payment plan of two installments, at 30 and 60 days --------------------
        auto* planos = abreTela<TfrmCadastroPlanosPagamento>("TfrmCadastroPlanosPagamento");
        ASSERT_NE(planos, nullptr);
        auto* plano = planos->NomeDataSet;
        ASSERT_NE(plano, nullptr);
        tecla(planos->dbNome, Qt::Key_F2);
        ASSERT_EQ(plano->state(), DataSetState::Insert) << avisos().toStdString();
        digita(planos->dbNome, QStringLiteral("30/60"));
        digita(planos->dbParcelas, QStringLiteral("2"));
        digita(planos->dbDias[1], QStringLiteral("30"));
        digita(planos->dbDias[2], QStringLiteral("60"));
        foto(planos, "22-plano-pagamento");
        platform::ui::Script::clearShown();
        tecla(planos->dbNome, Qt::Key_F3);
        ASSERT_EQ(plano->state(), DataSetState::Browse) << avisos().toStdString();
        idPlano = plano->fieldByName(QStringLiteral("ID_PLANO_PAGTO")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select NM_PLANO_PAGTO || ' ' || QT_PARCELAS || ' ' || QT_PRAZO1 || ' ' || QT_PRAZO2"
                                                " from TAB_PLANO_PAGTO where ID_PLANO_PAGTO = %1")
                                     .arg(idPlano)),
                  QStringLiteral("30/60 2 30 60"));
        tecla(planos->dbNome, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }

    // The bank, a supplier of the firm, and the account that collects by
    // boleto on its collection model, typed into the people and account
    // registers.
    void contaCobranca()
    {
        // --- the bank ---------------------------------------------------------------------
        auto* pessoas = abreTela<TfrmCadastroPessoas>("TfrmCadastroPessoas");
        ASSERT_NE(pessoas, nullptr);
        auto* pessoa = pessoas->dsPadrao->dataSet();
        tecla(pessoas->DBEdit2, Qt::Key_F2);
        ASSERT_EQ(pessoa->state(), DataSetState::Insert) << avisos().toStdString();
        escolhe(pessoas->cbTipoPessoa, QStringLiteral("J"));
        digita(pessoas->DBEdit2, QStringLiteral("Banco do Brasil S.A."));
        digita(pessoas->DBEdit3, QStringLiteral("BANCO DO BRASIL"));
        marca(pessoas->findChild<QCheckBox*>(QStringLiteral("ck_CT_FORNECEDOR")));
        platform::ui::Script::clearShown();
        tecla(pessoas->DBEdit3, Qt::Key_F3);
        ASSERT_EQ(pessoa->state(), DataSetState::Browse) << avisos().toStdString();
        idBanco = pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
        tecla(pessoas->DBEdit3, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // --- the account ------------------------------------------------------------------
        auto* contas = abreTela<TfrmCadastroContasCorrentes>("TfrmCadastroContasCorrentes");
        ASSERT_NE(contas, nullptr);
        auto* conta = contas->dsPadrao->dataSet();
        tecla(contas->edBanco, Qt::Key_F2);
        ASSERT_EQ(conta->state(), DataSetState::Insert) << avisos().toStdString();
        const auto campo = [&](const char* nome, const QString& texto) {
            auto* ed = contas->findChild<QLineEdit*>(QString::fromLatin1(nome));
            ASSERT_NE(ed, nullptr) << nome;
            mostraPagina(ed);
            digita(ed, texto);
        };
        campo("NM_CONTA", QStringLiteral("BB COBRANCA"));
        escolheValor(contas->findChild<QComboBox*>(QStringLiteral("ID_TITULAR")), empresa);
        escolheValor(contas->findChild<QComboBox*>(QStringLiteral("ID_BANCO")), idBanco);
        campo("CD_BANCO", QStringLiteral("001"));
        campo("DV_BANCO", QStringLiteral("9"));
        campo("CD_AGENCIA", QStringLiteral("1234"));
        campo("DV_AGENCIA", QStringLiteral("5"));
        campo("CD_CONTA", QStringLiteral("67890"));
        campo("DV_CONTA", QStringLiteral("1"));
        mostraPagina(contas->lkModelo);
        escolheValor(contas->lkModelo, 1);
        campo("CD_CEDENTE", QStringLiteral("1234567"));
        campo("CD_CARTEIRA", QStringLiteral("17"));
        escolheValor(contas->findChild<QComboBox*>(QStringLiteral("CD_EDI_IDENTIFICACAO")), QStringLiteral("N"));
        mostraPagina(contas->lkImprime);
        escolheValor(contas->lkImprime, QStringLiteral("E"));
        campo("NO_PROXIMO_NUM", QStringLiteral("1"));
        // The folders of the bank's files, and the first remittance's number.
        pastaRemessa = QDir(pasta).filePath(QStringLiteral("remessas"));
        pastaRetorno = QDir(pasta).filePath(QStringLiteral("retornos"));
        QDir().mkpath(pastaRemessa);
        QDir().mkpath(pastaRetorno);
        campo("DS_DIRETORIO_ENVIO", pastaRemessa);
        campo("DS_DIRETORIO_RECEB", pastaRetorno);
        campo("NO_PROX_REMESSA", QStringLiteral("1"));
        {
            auto* local = contas->findChild<QPlainTextEdit*>(QStringLiteral("DS_LOCAL_PAGTO"));
            ASSERT_NE(local, nullptr);
            mostraPagina(local);
            local->setFocus();
            QTest::keyClicks(local, QStringLiteral("PAGAVEL EM QUALQUER BANCO"));
        }
        mostraPagina(contas->lkModelo);
        foto(contas, "23-conta-cobranca");
        platform::ui::Script::clearShown();
        tecla(contas->edCedente, Qt::Key_F3);
        ASSERT_EQ(conta->state(), DataSetState::Browse) << avisos().toStdString();
        idConta = conta->fieldByName(QStringLiteral("ID_CONTA")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_TITULAR || ' ' || ID_BANCO || ' ' || CD_BANCO || ' ' || ID_MODELO_COB_BANCO"
                                                " || ' ' || trim(CD_CEDENTE) || ' ' || trim(CD_CARTEIRA) || ' ' || ST_IMPRIME_BOLETO"
                                                " from CAD_CONTA where ID_CONTA = %1")
                                     .arg(idConta)),
                  QStringLiteral("%1 %2 001 1 1234567 17 E").arg(empresa).arg(idBanco));
        tecla(contas->edCedente, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }

    // A sale of eight of the first product in installments by boleto, on
    // the plan, account and motive the members name: Calcular makes the
    // installments, Imprimir prints the sale; its commission, the
    // commission entries, the installments on Movimentos Financeiros and
    // the boleto of the first as PDF.
    void vendaAPrazo()
    {
        auto& nf = dmProdutos->IBQ_NF_Comercio;
        auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
        aEscolher = {idsProdutos.first()};
        // The sale screen opened again from the menu.
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
        QAction* operacoes = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Operações Comerciais"));
        ASSERT_NE(operacoes, nullptr);
        operacoes->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        venda = qobject_cast<TfrmNFComercio*>(mw->ActiveMDIChild());
        ASSERT_NE(venda, nullptr) << avisos().toStdString();
        tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
        ASSERT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(venda->RxDBLookupCombo9, natureza);
        tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
        ASSERT_EQ(nf.fieldByName(QStringLiteral("ID_DESTINATARIO_REMETENTE")).asInteger(), cliente) << avisos().toStdString();
        escolheValor(venda->cmbEmpresa, empresa);
        for (QLineEdit* data : {venda->edtEmissao, venda->edtEntradaSaida}) {
            // Reached by Tab: the date shown is selected and typed over.
            data->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(data, hoje);
            QTest::keyClick(data, Qt::Key_Tab);
        }
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
        ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString();
        const int aPrazo = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
        ASSERT_NE(aPrazo, documento);
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_F2);
        ASSERT_EQ(linhas.state(), DataSetState::Insert) << avisos().toStdString();
        digita(venda->DBEdit16, QStringLiteral("8"));
        tecla(QApplication::focusWidget(), Qt::Key_F3);
        ASSERT_EQ(linhas.state(), DataSetState::Browse) << avisos().toStdString();

        // "5.Pagamentos": the plan, the boleto and the account that collects.
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_5, Qt::AltModifier);
        ASSERT_EQ(venda->pc->currentIndex(), 4) << avisos().toStdString();
        escolheValor(venda->cmbContaCobranca, idConta);
        escolheValor(venda->RxDBLookupCombo5, idPlano);
        escolheValor(venda->cmbFormaPagto, -2);
        foto(venda, "11-venda-a-prazo");

        // Calcular makes the installments of the plan; Imprimir prints the sale.
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        ASSERT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF || ' ' || VL_TOTAL_NF || ' ' || ID_PLANO_PAGTO || ' ' || ID_TP_PAGTO"
                                                " || ' ' || ID_CONTA from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                     .arg(aPrazo))
                      .toStdString(),
                  QStringLiteral("2 100.00 %1 -2 %2").arg(idPlano).arg(idConta).toStdString())
            << avisos().toStdString();
        const QString parcelasSql = QStringLiteral("select list(VL_DOCUMENTO || ':' || ID_TP_PAGTO || ':' || ID_CONTA || ':' || ID_PESSOA"
                                                   " || ':' || ID_MOTIVO_FINANC || ':' || datediff(day from DT_EMISSAO to DT_VENCTO),"
                                                   " ' ') from (select * from MOV_FINANCEIRO where ID_NF_COMERCIO = %1"
                                                   " order by DT_VENCTO)")
                                        .arg(aPrazo);
        EXPECT_EQ(segundaEstacao(parcelasSql), QStringLiteral("50.00:-2:%2:%1:%3:30 50.00:-2:%2:%1:%3:60").arg(cliente).arg(idConta).arg(idMotivo))
            << avisos().toStdString();
        tecla(venda->pc, Qt::Key_5, Qt::AltModifier);
        foto(venda, "12-venda-parcelas");
        // The installments grid: number, due date and amount first, in number order.
        const QAbstractItemModel* grade = venda->RxDBGrid2->model();
        ASSERT_GE(grade->columnCount(), 3);
        QStringList titulos;
        for (int c = 0; c < grade->columnCount(); ++c)
            titulos << grade->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titulos.join(QLatin1Char('|')), QStringLiteral("Parcela|Vencimento|Valor|Doc. Cobrança|Data Baixa|Valor Baixa"));
        ASSERT_EQ(grade->rowCount(), 2);
        EXPECT_LT(grade->index(0, 0).data().toString(), grade->index(1, 0).data().toString());
        EXPECT_EQ(grade->index(0, 2).data().toString(), QStringLiteral("50,00"));
        platform::ui::Script::clearShown();
        tecla(venda->pc, Qt::Key_I, Qt::AltModifier);
        EXPECT_EQ(segundaEstacao(QStringLiteral("select s.NM_ST_NF || ' ' || n.NR_NOTA_FISCAL from MOV_NF_COMERCIO n join FIX_ST_NF s"
                                                " on s.ID_ST_NF = n.ID_ST_NF where n.ID_NF_COMERCIO = %1")
                                     .arg(aPrazo)),
                  QStringLiteral("IMPRESSO 2"))
            << avisos().toStdString();

        // "Comissão (1)" on the printed sale: the split of its commission.
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_1, Qt::AltModifier);
        ASSERT_TRUE(venda->btnDetalheComissao->isEnabled()) << avisos().toStdString();
        QString tituloComissao;
        platform::ui::Script::queueDialog([&](QDialog& d) {
            tituloComissao = d.windowTitle();
            d.show();
            QApplication::processEvents();
            const QImage imagem = d.grab().toImage();
            imagem.save(QDir(pasta).filePath(QStringLiteral("15-comissao.png")));
            if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
                imagem.save(QDir(outra).filePath(QStringLiteral("primeira-venda-15-comissao.png")));
            d.reject();
            return int(QDialog::Rejected);
        });
        venda->btnDetalheComissao->setFocus();
        tecla(venda->btnDetalheComissao, Qt::Key_Space);
        EXPECT_EQ(tituloComissao, QStringLiteral("Detalhes da Comissão de Venda")) << avisos().toStdString();

        // "Comissão (2)": the commission on receipt per installment, previewed
        // in its window.
        bool detalhePorParcela = false;
        platform::ui::Script::queueDialog([&](QDialog& d) {
            d.showMaximized();
            QApplication::processEvents();
            detalhePorParcela = d.windowTitle() == QStringLiteral("Relatório de Detalhes da Comissão por Recebimento")
                                && d.findChild<platform::ui::ReportPreview*>() != nullptr;
            const QImage imagem = d.grab().toImage();
            imagem.save(QDir(pasta).filePath(QStringLiteral("15b-comissao-recebimento.png")));
            if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
                imagem.save(QDir(outra).filePath(QStringLiteral("primeira-venda-15b-comissao-recebimento.png")));
            d.reject();
            return int(QDialog::Rejected);
        });
        EXPECT_EQ(venda->BitBtn11->toolTip(), QStringLiteral("Imprimir Detalhes da Comissão"));
        venda->BitBtn11->setFocus();
        tecla(venda->BitBtn11, Qt::Key_Space);
        EXPECT_TRUE(detalhePorParcela) << avisos().toStdString();

        // "Gerar Lançamentos de Comissões" over the sale's day.
        QAction* lancamentos = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Comissões das Vendas|Gerar Lançamentos de Comissões"));
        ASSERT_NE(lancamentos, nullptr);
        lancamentos->trigger();
        QApplication::processEvents();
        auto* geracao = qobject_cast<TfrmGerarLancamentoComissao*>(QApplication::activeWindow());
        if (!geracao)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* g = qobject_cast<TfrmGerarLancamentoComissao*>(w); g && g->isVisible())
                    geracao = g;
        if (!geracao)
            geracao = mw->findChild<TfrmGerarLancamentoComissao*>();
        ASSERT_NE(geracao, nullptr) << avisos().toStdString();
        EXPECT_EQ(geracao->lkEmpresa->currentText(), QStringLiteral("<TODAS>"));
        foto(geracao, "16-gerar-lancamentos-comissao");
        platform::ui::Script::clearShown();
        tecla(geracao->btnConfirmar, Qt::Key_Space);
        EXPECT_TRUE(avisos().contains(QStringLiteral("Processamento concluído com sucesso.")) ||
                    avisos().contains(QStringLiteral("Não foi encontrado NFs para geração da comissão de venda.")))
            << avisos().toStdString();
        geracao->close();
        QApplication::processEvents();

        // --- the installments on Movimentos Financeiros, the boleto of the first --------
        const int primeira = segundaEstacao(QStringLiteral("select first 1 ID_FINANCEIRO from MOV_FINANCEIRO where ID_NF_COMERCIO = %1"
                                                           " order by DT_VENCTO")
                                                .arg(aPrazo))
                                 .toInt();
        ASSERT_GT(primeira, 0);
        QAction* movimentos = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Movimentos Financeiros"));
        ASSERT_NE(movimentos, nullptr);
        platform::ui::Script::clearShown();
        movimentos->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* financeiro = qobject_cast<TfrmMovimentoFinanceiro*>(mw->ActiveMDIChild());
        ASSERT_NE(financeiro, nullptr) << avisos().toStdString();
        financeiro->FiltraMovimentos(QStringLiteral(" where id_financeiro = %1").arg(primeira));
        QApplication::processEvents();
        ASSERT_EQ(financeiro->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger(), primeira)
            << avisos().toStdString();
        foto(financeiro, "13-movimento-financeiro");
        auto* boleto = financeiro->findChild<QPushButton*>(QStringLiteral("btnBoleto"));
        ASSERT_NE(boleto, nullptr);
        platform::ui::Script::clearShown();
        tecla(boleto, Qt::Key_Space);
        platform::ui::ReportPreview* previa = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w); p && p->isVisible())
                previa = p;
        ASSERT_NE(previa, nullptr) << avisos().toStdString();
        foto(previa, "14-boleto");
        // "Salvar PDF" of the preview, into the work folder.
        const QString pdf = QDir(pasta).filePath(QStringLiteral("boleto.pdf"));
        platform::ui::Script::queueDialog([&pdf](QDialog& d) {
            auto* arquivo = qobject_cast<QFileDialog*>(&d);
            if (!arquivo)
                return int(QDialog::Rejected);
            arquivo->selectFile(pdf);
            return int(QDialog::Accepted);
        });
        auto* salvar = previa->findChild<QToolButton*>(QStringLiteral("btnSalvarPdf"));
        ASSERT_NE(salvar, nullptr);
        salvar->click();
        QApplication::processEvents();
        ASSERT_TRUE(QFileInfo::exists(pdf)) << avisos().toStdString();
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
        const QString textoPdf = testsupport::pdfText(pdf);
        EXPECT_TRUE(textoPdf.contains(QStringLiteral("CONSTRUTORA CLIENTE LTDA"), Qt::CaseInsensitive)) << textoPdf.toStdString();
        EXPECT_TRUE(textoPdf.contains(QStringLiteral("50,00"))) << textoPdf.toStdString();
        delete previa;
    }

    // The operation type moves the receivables now: "Informar Parcelas para
    // Recebimento" ticked with its motive, in the type's register.
    void tipoComParcelas()
    {
        auto* tipos = abreTela<TfrmNaturezaOperacao>("TfrmNaturezaOperacao");
        ASSERT_NE(tipos, nullptr);
        auto* tipo = &DmDezeridi->IBQ_Nat_Operacao;
        // F7 shows the registered types, the installation's among them, by
        // name; Alt+Right walks to the sale's.
        tecla(tipos->edtNome, Qt::Key_F7);
        for (int i = 0; i < 10 && tipo->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger() != natureza; ++i)
            tecla(tipos->edtNome, Qt::Key_Right, Qt::AltModifier);
        ASSERT_EQ(tipo->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger(), natureza) << avisos().toStdString();
        platform::ui::Script::clearShown();
        // Ticking the box puts the type in edit.
        auto* parcelas = qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_FINANCEIRO")));
        ASSERT_NE(parcelas, nullptr);
        mostraPagina(parcelas);
        marca(parcelas);
        ASSERT_EQ(tipo->state(), DataSetState::Edit) << avisos().toStdString();
        auto* motivo = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_MOTIVO_FINANC")));
        mostraPagina(motivo);
        escolheValor(motivo, idMotivo);
        foto(tipos, "24-tipo-parcelas");
        mostraPagina(tipos->edtNome);
        platform::ui::Script::clearShown();
        tecla(tipos->edtNome, Qt::Key_F3);
        ASSERT_EQ(tipo->state(), DataSetState::Browse) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ST_FINANCEIRO || ' ' || ID_MOTIVO_FINANC from TAB_NAT_OPERACAO"
                                                " where ID_NAT_OPERACAO = %1")
                                     .arg(natureza)),
                  QStringLiteral("S %1").arg(idMotivo));
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }

    // The remittance of the account's titles, made on its screen into the
    // account's folder.
    void remessa()
    {
        auto* tela = abreTela<TfrmGerarArquivoCobrancaRegistrada>("TfrmGerarArquivoCobrancaRegistrada");
        ASSERT_NE(tela, nullptr) << avisos().toStdString();
        escolheValor(tela->lkConta, idConta);
        digita(tela->dtFim, shared::hoje().addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
        foto(tela, "25-remessa");
        platform::ui::Script::clearShown();
        responde(platform::ui::No);
        tecla(tela->bttGerarArquivo, Qt::Key_Space);
        const QStringList arquivos = QDir(pastaRemessa).entryList({QStringLiteral("*.REM")}, QDir::Files);
        ASSERT_EQ(arquivos.size(), 1) << avisos().toStdString();
        // The file as the bank reads it (CNAB 400): a header of a remittance
        // of collection for bank 001, every record 400 characters long.
        QFile arquivo(QDir(pastaRemessa).filePath(arquivos.first()));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QList<QByteArray> registros = arquivo.readAll().split('\n');
        ASSERT_GE(registros.size(), 3);
        EXPECT_TRUE(registros.first().startsWith("01REMESSA01")) << registros.first().constData();
        EXPECT_EQ(registros.first().mid(76, 3), QByteArray("001"));
        for (const QByteArray& r : registros)
            if (!r.trimmed().isEmpty())
                EXPECT_EQ(r.size() - (r.endsWith('\r') ? 1 : 0), 400);
        // The title whose boleto was printed went, marked with the remittance's number.
        EXPECT_EQ(segundaEstacao(QStringLiteral("select list(ST_EDI_GERAR_ARQUIVO || NO_EDI_ARQUIVO_COB, ' ') from MOV_FINANCEIRO"
                                                " where ID_CONTA = %1 and NO_EDI_ARQUIVO_COB is not null")
                                     .arg(idConta)),
                  QStringLiteral("N1"))
            << avisos().toStdString();
        tecla(tela->bttGerarArquivo, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }

    // The bank's return file of the remitted title, paid yesterday (CNAB
    // 400 of Banco do Brasil, detail record 7, written here from the bank's
    // layout), read on its screen: the title is settled.
    void retorno()
    {
        const QString titulo = segundaEstacao(QStringLiteral("select first 1 ID_FINANCEIRO from MOV_FINANCEIRO where ID_CONTA = %1"
                                                             " and NO_EDI_ARQUIVO_COB is not null")
                                                  .arg(idConta));
        ASSERT_FALSE(titulo.isEmpty());
        const QString nosso = segundaEstacao(
            QStringLiteral("select trim(NO_DOC_COBRANCA) from MOV_FINANCEIRO where ID_FINANCEIRO = %1").arg(titulo));
        const QString venc = QDate::fromString(segundaEstacao(QStringLiteral("select cast(DT_VENCTO as varchar(10)) from MOV_FINANCEIRO"
                                                                             " where ID_FINANCEIRO = %1")
                                                                  .arg(titulo)),
                                               QStringLiteral("yyyy-MM-dd"))
                                 .toString(QStringLiteral("ddMMyy"));
        const QDate pago = shared::hoje().addDays(-1);
        const auto registro = [](std::initializer_list<std::pair<int, QString>> campos) {
            QString l(400, QLatin1Char(' '));
            for (const auto& [pos, valor] : campos)
                l.replace(pos - 1, valor.size(), valor);
            return l;
        };
        const QString arquivo = QDir(pastaRetorno).filePath(QStringLiteral("RETORNO.RET"));
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            const QString linhas[] = {
                registro({{1, QStringLiteral("02RETORNO01COBRANCA")}, {77, QStringLiteral("001")},
                          {95, pago.toString(QStringLiteral("ddMMyy"))}}),
                registro({{1, QStringLiteral("7")}, {39, titulo}, {64, nosso}, {87, QStringLiteral("00")},
                          {107, QStringLiteral("17")}, {109, QStringLiteral("06")}, {111, pago.toString(QStringLiteral("ddMMyy"))},
                          {147, venc}, {153, QStringLiteral("0000000005000")}, {176, QStringLiteral("000000")},
                          {182, QStringLiteral("0000000")}, {254, QStringLiteral("0000000005000")},
                          {267, QStringLiteral("0000000000000")}, {306, QStringLiteral("0000000000000")}}),
                registro({{1, QStringLiteral("9")}}),
            };
            for (const QString& l : linhas)
                f.write(l.toLatin1() + "\r\n");
        }
        auto* tela = abreTela<TfrmProcessarRetornoCobrancaRegistrada>("TfrmProcessarRetornoCobrancaRegistrada");
        ASSERT_NE(tela, nullptr) << avisos().toStdString();
        escolheValor(tela->lkContaCobranca, idConta);
        digita(tela->fedtArquivoRetorno, arquivo);
        foto(tela, "26-retorno");
        platform::ui::Script::clearShown();
        responde(platform::ui::No);
        tecla(tela->BitBtn2, Qt::Key_Space);
        EXPECT_EQ(segundaEstacao(QStringLiteral("select cast(DT_BAIXA as varchar(10)) || ' ' || VL_BAIXA from MOV_FINANCEIRO"
                                                " where ID_FINANCEIRO = %1")
                                     .arg(titulo))
                      .toStdString(),
                  (pago.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 50.00")).toStdString())
            << avisos().toStdString();
        tecla(tela->BitBtn2, Qt::Key_Escape);
        testsupport::liberaFechadas();
    }

    // The registers an NF-e of the firm's own reads, typed into their
    // screens: a group of products for ICMS, a rule of its calculation and
    // the rule's application to the group; a product of that group with its
    // NCM; an operation type printed as the NF-e (model 55) with its
    // numbering; the folder the transmitter watches. Then a sale of the
    // product, calculated and printed: the request lands in "Envio".
    void notaEletronica()
    {
        // --- the ICMS registers ---------------------------------------------------------------
        auto* grupos = abreTela<TfrmTabelaGrupoICMS>("TfrmTabelaGrupoICMS");
        ASSERT_NE(grupos, nullptr) << avisos().toStdString();
        auto* nomeGrupo = grupos->findChild<QLineEdit*>(QStringLiteral("DS_GRUPO_ICMS"));
        ASSERT_NE(nomeGrupo, nullptr);
        tecla(nomeGrupo, Qt::Key_F2);
        ASSERT_EQ(grupos->dsPadrao->dataSet()->state(), DataSetState::Insert) << avisos().toStdString();
        digita(nomeGrupo, QStringLiteral("MERCADORIAS"));
        foto(grupos, "30-grupo-icms");
        platform::ui::Script::clearShown();
        tecla(nomeGrupo, Qt::Key_F3);
        ASSERT_EQ(grupos->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
        const int grupoIcms = grupos->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_GRUPO_ICMS")).asInteger();
        tecla(nomeGrupo, Qt::Key_Escape);
        testsupport::liberaFechadas();

        auto* regras = abreTela<TfrmTabelaRegrasICMS>("TfrmTabelaRegrasICMS");
        ASSERT_NE(regras, nullptr) << avisos().toStdString();
        auto* nomeRegra = regras->findChild<QLineEdit*>(QStringLiteral("DS_REGRA_ICMS"));
        ASSERT_NE(nomeRegra, nullptr);
        tecla(nomeRegra, Qt::Key_F2);
        ASSERT_EQ(regras->dsPadrao->dataSet()->state(), DataSetState::Insert) << avisos().toStdString();
        digita(nomeRegra, QStringLiteral("INTERNA 18"));
        escolheTexto(regras->lkTributacao, QStringLiteral("00 - Tributada integralmente"));
        for (const auto& [coluna, valor] : {std::pair{"PO_ALIQ_ICMS", "18"}, std::pair{"PO_REDUCAO_BC_ICMS", "0"}}) {
            auto* ed = regras->findChild<QLineEdit*>(QLatin1String(coluna));
            ASSERT_NE(ed, nullptr) << coluna;
            mostraPagina(ed);
            digita(ed, QString::fromLatin1(valor));
        }
        foto(regras, "31-regra-icms");
        mostraPagina(nomeRegra);
        platform::ui::Script::clearShown();
        tecla(nomeRegra, Qt::Key_F3);
        ASSERT_EQ(regras->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
        const int regraIcms = regras->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_REGRA_ICMS")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select DS_REGRA_ICMS || ' ' || ID_TRIBUT_ICMS || ' ' || PO_ALIQ_ICMS from TAB_REGRA_ICMS"
                                                " where ID_REGRA_ICMS = %1")
                                     .arg(regraIcms)),
                  QStringLiteral("INTERNA 18 0 18.00"));
        tecla(nomeRegra, Qt::Key_Escape);
        testsupport::liberaFechadas();

        auto* aplicacoes = abreTela<TfrmTabelaRegrasGrupoICMS>("TfrmTabelaRegrasGrupoICMS");
        ASSERT_NE(aplicacoes, nullptr) << avisos().toStdString();
        tecla(aplicacoes->lkGrupo, Qt::Key_F2);
        ASSERT_EQ(aplicacoes->dsPadrao->dataSet()->state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(aplicacoes->lkGrupo, grupoIcms);
        escolheValor(aplicacoes->lkRegra, regraIcms);
        auto* estados = aplicacoes->findChild<QLineEdit*>(QStringLiteral("CD_SG_ESTADO"));
        ASSERT_NE(estados, nullptr);
        digita(estados, QStringLiteral("SP;"));
        foto(aplicacoes, "32-aplicacao-icms");
        platform::ui::Script::clearShown();
        tecla(aplicacoes->lkGrupo, Qt::Key_F3);
        ASSERT_EQ(aplicacoes->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_GRUPO_ICMS || ' ' || ID_REGRA_ICMS || ' ' || CD_SG_ESTADO from TAB_REGRA_GRUPO")),
                  QStringLiteral("%1 %2 SP;").arg(grupoIcms).arg(regraIcms));
        tecla(aplicacoes->lkGrupo, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // --- a product of the group, with its NCM -------------------------------------------
        auto* produtos = abreTela<TfrmCadastroProdutos>("TfrmCadastroProdutos");
        ASSERT_NE(produtos, nullptr);
        auto* produto = produtos->dsPadrao->dataSet();
        tecla(produtos->DBEdit1, Qt::Key_F2);
        ASSERT_EQ(produto->state(), DataSetState::Insert) << avisos().toStdString();
        digita(produtos->DBEdit2, QStringLiteral("C3"));
        digita(produtos->edtNome, QStringLiteral("Chave de fenda"));
        if (auto* unidade = qobject_cast<QLineEdit*>(produtos->editor(QStringLiteral("DS_UNIDADE"))))
            digita(unidade, QStringLiteral("UN"));
        platform::ui::Script::clearShown();
        tecla(produtos->edtNome, Qt::Key_F3);
        ASSERT_EQ(produto->state(), DataSetState::Browse) << avisos().toStdString();
        const int chave = produto->fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
        // The taxation page, unlocked by its button: the group and the NCM,
        // saved on the way to the prices.
        auto* grupoProduto = qobject_cast<QComboBox*>(produtos->editor(QStringLiteral("ID_GRUPO_ICMS")));
        ASSERT_NE(grupoProduto, nullptr);
        mostraPagina(grupoProduto);
        tecla(produtos->findChild<QPushButton*>(QStringLiteral("btnAlterarTributacaoInformacoesGerais")), Qt::Key_Space);
        escolheValor(grupoProduto, grupoIcms);
        escolheValor(qobject_cast<QComboBox*>(produtos->editor(QStringLiteral("ID_ORIGEM_MERC"))), 0);
        auto* ncm = qobject_cast<QLineEdit*>(produtos->editor(QStringLiteral("DS_CODIGO_IPI")));
        ASSERT_NE(ncm, nullptr);
        ncm->setFocus();
        QTest::keyClicks(ncm, QStringLiteral("82054000"));
        QTest::keyClick(ncm, Qt::Key_Tab);
        foto(produtos, "33-produto-icms");
        // PIS and COFINS of its sales: exempt (CST 07), on their page unlocked by its button.
        auto* cstPis = produtos->editor(QStringLiteral("CD_CST_PIS_SAI"));
        ASSERT_NE(cstPis, nullptr);
        mostraPagina(cstPis);
        tecla(produtos->findChild<QPushButton*>(QStringLiteral("btnAlterarTributacaoPisCofins")), Qt::Key_Space);
        for (const char* coluna : {"CD_CST_PIS_SAI", "CD_CST_COFINS_SAI"}) {
            auto* cst = qobject_cast<QLineEdit*>(produtos->editor(QLatin1String(coluna)));
            ASSERT_NE(cst, nullptr) << coluna;
            digita(cst, QStringLiteral("07"));
        }
        foto(produtos, "33-produto-pis-cofins");
        auto* preco = qobject_cast<QLineEdit*>(produtos->editor(QStringLiteral("VL_VENDA")));
        mostraPagina(preco);
        tecla(produtos->findChild<QPushButton*>(QStringLiteral("btnAlterarPrecos")), Qt::Key_Space);
        digita(preco, QStringLiteral("20"));
        mostraPagina(produtos->edtNome);
        ASSERT_EQ(produto->state(), DataSetState::Browse) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_GRUPO_ICMS || ' ' || DS_CODIGO_IPI || ' ' || VL_VENDA from CAD_PRODUTO"
                                                " where ID_PRODUTO = %1")
                                     .arg(chave))
                      .toStdString(),
                  QStringLiteral("%1 82054000 20.0000").arg(grupoIcms).toStdString());
        tecla(produtos->edtNome, Qt::Key_Escape);
        testsupport::liberaFechadas();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();

        // --- the operation type printed as the NF-e, and its numbering -----------------------
        auto* tipos = abreTela<TfrmNaturezaOperacao>("TfrmNaturezaOperacao");
        ASSERT_NE(tipos, nullptr);
        auto* tipo = &DmDezeridi->IBQ_Nat_Operacao;
        tecla(tipos->edtNome, Qt::Key_F2);
        ASSERT_EQ(tipo->state(), DataSetState::Insert) << avisos().toStdString();
        digita(tipos->edtNome, QStringLiteral("VENDA NF-E"));
        digita(tipos->edtCodigo, QStringLiteral("55"));
        escolheValor(tipos->cmbMovEstoque, 2);
        marca(qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_COMERCIAL"))));
        mostraPagina(tipos->chkNotaEmpresa);
        marca(tipos->chkNotaEmpresa);
        marca(tipos->chkImprimeNota);
        escolheTexto(qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_MODELO_DOC"))),
                     QStringLiteral("NF-E - NOTA FISCAL ELETRÔNICA (MODELO 55)"));
        digita(tipos->edtSerie, QStringLiteral("1"));
        auto* modeloFiscal = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_MODELO_DOC_FISCAL")));
        ASSERT_NE(modeloFiscal, nullptr);
        mostraPagina(modeloFiscal);
        escolheValor(modeloFiscal, 55);
        auto* finalidade = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_FINALIDADE_NFE")));
        ASSERT_NE(finalidade, nullptr);
        mostraPagina(finalidade);
        escolheValor(finalidade, -264);
        auto* presenca = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_INDIC_PRES_COMPRADOR")));
        ASSERT_NE(presenca, nullptr);
        mostraPagina(presenca);
        escolheValor(presenca, -287);
        auto* cfop = qobject_cast<QLineEdit*>(tipos->campo(QStringLiteral("CD_CFOP")));
        ASSERT_NE(cfop, nullptr);
        mostraPagina(cfop);
        digita(cfop, QStringLiteral("5102"));
        digita(qobject_cast<QLineEdit*>(tipos->campo(QStringLiteral("NM_CFOP"))), QStringLiteral("Venda de mercadoria"));
        foto(tipos, "34-tipo-nfe");
        // The type levies ICMS.
        auto* icms = qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_TRIB_ICMS")));
        ASSERT_NE(icms, nullptr);
        mostraPagina(icms);
        marca(icms);
        foto(tipos, "34-tipo-nfe-icms");
        auto* tipoPreco = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_TP_PRECO")));
        mostraPagina(tipoPreco);
        escolheValor(tipoPreco, 6);
        // The freight its documents suggest: no transport ("9", as the NF-e
        // states it); or none, and the sale's clerk chooses it on the document.
        if (!freteNoDocumento_) {
            auto* frete = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_TP_FRETE")));
            ASSERT_NE(frete, nullptr);
            mostraPagina(frete);
            escolheTexto(frete, QStringLiteral("9 - SEM OCORRÊNCIA DE TRANSPORTE"));
            foto(tipos, "34-tipo-nfe-frete");
        }
        mostraPagina(tipos->edtNome);
        platform::ui::Script::clearShown();
        tecla(tipos->edtNome, Qt::Key_F3);
        ASSERT_EQ(tipo->state(), DataSetState::Browse) << avisos().toStdString();
        const int tipoNFe = tipo->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select trim(m.CD_MODELO_DOC) || ' ' || n.ID_MODELO_DOC_FISCAL || ' ' || n.CD_CFOP || ' ' || n.NM_CFOP"
                                                " from TAB_NAT_OPERACAO n join FIX_MODELO_DOC m on m.ID_MODELO_DOC = n.ID_MODELO_DOC"
                                                " where n.ID_NAT_OPERACAO = %1")
                                     .arg(tipoNFe)),
                  QStringLiteral("NFE55 55 5102 Venda de mercadoria"));
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();

        auto* numeracao = abreTela<TfrmNumDocumento>("TfrmNumDocumento");
        ASSERT_NE(numeracao, nullptr);
        auto* numero = numeracao->dsPadrao->dataSet();
        tecla(numeracao->lkEmpresa, Qt::Key_F2);
        ASSERT_EQ(numero->state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(numeracao->lkEmpresa, empresa);
        escolheTexto(numeracao->lkModeloDoc, QStringLiteral("NF-E - NOTA FISCAL ELETRÔNICA (MODELO 55)"));
        digita(numeracao->edtSerie, QStringLiteral("1"));
        digita(numeracao->edtProximoNumero, QStringLiteral("1"));
        platform::ui::Script::clearShown();
        tecla(numeracao->edtProximoNumero, Qt::Key_F3);
        ASSERT_EQ(numero->state(), DataSetState::Browse) << avisos().toStdString();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();

        // --- the folder the NF-e transmitter watches, on the parameters' screen ------------------
        const QString raizNFe = QDir(pasta).filePath(QStringLiteral("nfe"));
        auto* parametros = abreTela<TfrmCadastroParametros>("TfrmCadastroParametros");
        ASSERT_NE(parametros, nullptr) << avisos().toStdString();
        auto* pastaNFe = parametros->findChild<QLineEdit*>(QStringLiteral("NM_CAMINHO_RAIZ_NFE"));
        ASSERT_NE(pastaNFe, nullptr);
        mostraPagina(pastaNFe);
        digita(pastaNFe, raizNFe);
        // The NF-e's general settings beside it: portrait DANFE, the test
        // environment, the issuer's version and the normal emission.
        for (const auto& [coluna, valor] : {std::pair{"ID_FORMATO_IMP_DANFE", -272}, std::pair{"ID_AMBIENTE_NFE", -263},
                                            std::pair{"ID_FORMA_EMISSAO_NFE", -255}})
            escolheValor(parametros->findChild<QComboBox*>(QLatin1String(coluna)), valor);
        // The firm's time zone, which every date and time of its NF-e states.
        escolheValor(parametros->findChild<QComboBox*>(QStringLiteral("ID_FUSO_HORARIO")), -284);  // Brasília
        auto* versao = parametros->findChild<QLineEdit*>(QStringLiteral("NO_VERSAO_EMISSOR_NFE"));
        ASSERT_NE(versao, nullptr);
        digita(versao, QStringLiteral("1.0"));
        foto(parametros, "35-parametros-nfe");
        // The NFS-e's folder and settings, on the page beside it.
        auto* pastaNFSe = parametros->findChild<QLineEdit*>(QStringLiteral("NM_CAMINHO_RAIZ_NFSE"));
        ASSERT_NE(pastaNFSe, nullptr);
        mostraPagina(pastaNFSe);
        digita(pastaNFSe, raizNFSe());
        escolheValor(parametros->findChild<QComboBox*>(QStringLiteral("ID_AMBIENTE_NFSE")), -263);
        auto* versaoNFSe = parametros->findChild<QLineEdit*>(QStringLiteral("NO_VERSAO_EMISSOR_NFSE"));
        ASSERT_NE(versaoNFSe, nullptr);
        digita(versaoNFSe, QStringLiteral("1.0"));
        foto(parametros, "35-parametros-nfse");
        platform::ui::Script::clearShown();
        parametros->close();
        testsupport::liberaFechadas();
        ASSERT_EQ(segundaEstacao(QStringLiteral("select NM_CAMINHO_RAIZ_NFE from TAB_PARAMETRO")).startsWith(raizNFe), true)
            << avisos().toStdString();
        // The transmitter's exchange folders of the company, as the transmitter makes them.
        const QString pastaEmpresa = raizNFe + QStringLiteral("/11444777000161");
        ASSERT_TRUE(QDir().mkpath(pastaEmpresa + QStringLiteral("/Envio")));
        ASSERT_TRUE(QDir().mkpath(pastaEmpresa + QStringLiteral("/Retorno")));

        // --- the NF-e sale ----------------------------------------------------------------------
        // Today in the time zone the firm now states.
        hoje = shared::hoje().toString(QStringLiteral("dd/MM/yyyy"));
        aEscolher = {chave};
        venda = abreTela<TfrmNFComercio>("TfrmNFComercio");
        ASSERT_NE(venda, nullptr);
        auto& nf = dmProdutos->IBQ_NF_Comercio;
        tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
        ASSERT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(venda->RxDBLookupCombo9, tipoNFe);
        tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
        escolheValor(venda->cmbEmpresa, empresa);
        for (QLineEdit* data : {venda->edtEmissao, venda->edtEntradaSaida}) {
            data->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(data, hoje);
            QTest::keyClick(data, Qt::Key_Tab);
        }
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
        ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString();
        int nota = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
        auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_F2);
        ASSERT_EQ(linhas.state(), DataSetState::Insert) << avisos().toStdString();
        digita(venda->DBEdit16, QStringLiteral("2"));
        tecla(QApplication::focusWidget(), Qt::Key_F3);
        ASSERT_EQ(linhas.state(), DataSetState::Browse) << avisos().toStdString();
        // Paid in cash, a form the NF-e states.
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_5, Qt::AltModifier);
        ASSERT_EQ(venda->pc->currentIndex(), 4) << avisos().toStdString();
        escolheValor(venda->cmbFormaPagto, -4);
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        foto(venda, "36-nfe-calculada");
        ASSERT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF || ' ' || VL_PRODUTOS || ' ' || VL_ICMS from MOV_NF_COMERCIO"
                                                " where ID_NF_COMERCIO = %1")
                                     .arg(nota))
                      .toStdString(),
                  "2 40.00 7.20")
            << avisos().toStdString();
        if (freteNoDocumento_) {
            // No freight type: the request is refused before it is written,
            // and the number Imprimir took goes back to the counter.
            platform::ui::Script::clearShown();
            responde(platform::ui::Yes);  // issued in the test environment
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_I, Qt::AltModifier);
            EXPECT_TRUE(avisos().contains(QStringLiteral("Informe o Tipo de Frete do documento na aba \"1.Dados Gerais\"")))
                << avisos().toStdString();
            EXPECT_EQ(segundaEstacao(QStringLiteral("select coalesce(NR_NOTA_FISCAL, 0) || ' ' || (select NO_PROXIMO_NUM from"
                                                    " TAB_NUM_DOCUMENTO t join FIX_MODELO_DOC m on m.ID_MODELO_DOC = t.ID_MODELO_DOC"
                                                    " where trim(m.CD_MODELO_DOC) = 'NFE55') from MOV_NF_COMERCIO"
                                                    " where ID_NF_COMERCIO = %1")
                                         .arg(nota)),
                      QStringLiteral("0 1"))
                << avisos().toStdString();
            EXPECT_TRUE(QDir(pastaEmpresa + QStringLiteral("/Envio")).entryList({QStringLiteral("*-nfe.xml")}, QDir::Files).isEmpty());
            const QString estoque = QStringLiteral("select cast(QT_ESTOQUE_ATUAL as integer) from VW_PRODUTO_ESTOQUE"
                                                   " where ID_PRODUTO = %1")
                                        .arg(chave);
            EXPECT_EQ(segundaEstacao(estoque), QStringLiteral("-2"));
            if (copiaNoLugar_) {
                // The refused sale copied with the dialog as it opens: the
                // copy replaces it, and the original moves no stock any more.
                const int original = nota;
                nota = copiaDocumento();
                ASSERT_NE(nota, original) << avisos().toStdString();
                EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                             .arg(original)),
                          QStringLiteral("6"));
            } else {
                // The calculated sale opened again ("Abrir" on "9.Controle").
                tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_9, Qt::AltModifier);
                ASSERT_EQ(venda->pc->currentIndex(), 8);
                ASSERT_TRUE(venda->btnAbrir->isEnabled());
                platform::ui::Script::clearShown();
                tecla(venda->btnAbrir, Qt::Key_Space);
            }
            EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(nota)),
                      QStringLiteral("1"))
                << avisos().toStdString();
            // The main window active again once the refusal's box has gone,
            // as the desktop leaves it.
            if (!QApplication::activeWindow()) {
                mw->activateWindow();
                QApplication::processEvents();
            }
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_1, Qt::AltModifier);
            ASSERT_EQ(venda->pc->currentIndex(), 0);
            ASSERT_NE(venda->lkTipoFrete, nullptr);
            ASSERT_TRUE(venda->lkTipoFrete->isVisible());
            escolheTexto(venda->lkTipoFrete, QStringLiteral("9 - SEM OCORRÊNCIA DE TRANSPORTE"));
            foto(venda, "36-nfe-frete-no-documento");
            platform::ui::Script::clearShown();
            tecla(venda->lkTipoFrete, Qt::Key_F3);
            ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString() << " salvar " << mw->bttSalvar->isVisible()
                << mw->bttSalvar->isEnabled() << " focus "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
            EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_TP_FRETE from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(nota)),
                      QStringLiteral("4"));
        }
        // Imprimir numbers the NF-e, writes its request into the
        // transmitter's "Envio" and follows it on the NF-e's details window.
        QString tituloDetalhes, protocoloMostrado;
        QStringList pedidos;
        auto grava = [&](QDialog& d, const char* nome) {
            const QImage imagem = d.grab().toImage();
            imagem.save(QDir(pasta).filePath(QLatin1String(nome) + QStringLiteral(".png")));
            if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
                imagem.save(QDir(outra).filePath(QStringLiteral("primeira-venda-") + QLatin1String(nome) + QStringLiteral(".png")));
        };
        platform::ui::Script::queueDialog([&](QDialog& d) {
            tituloDetalhes = d.windowTitle();
            d.show();
            QApplication::processEvents();
            grava(d, "37-detalhes-nfe");
            if (!autorizaNFe_) {
                d.reject();
                return int(QDialog::Rejected);
            }
            // The transmitter answers while the window follows the request:
            // the answer monitor writes it into the NF-e's row, the window
            // shows the protocol and closes by itself.
            pedidos = QDir(pastaEmpresa + QStringLiteral("/Envio")).entryList({QStringLiteral("*-nfe.xml")}, QDir::Files);
            auto* protocolo = d.findChild<QLineEdit*>(QStringLiteral("edtProtocolo"));
            QObject::connect(&d, &QDialog::finished, &d, [&, protocolo] {
                protocoloMostrado = protocolo ? protocolo->text() : QString();
                grava(d, "37-detalhes-nfe-autorizada");
            });
            testsupport::TestTransmitter transmissor(raizNFe + QStringLiteral("/"), QDir(pasta).filePath(QStringLiteral("dados")));
            transmissor.processa();
            protocoloNFe_ = transmissor.ultimoProtocolo();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 20000)) << "the details did not close by themselves";
            return d.result();
        });
        platform::ui::Script::clearShown();
        responde(platform::ui::Yes);  // issued in the test environment, as the parameters say
        if (!autorizaNFe_)
            responde(platform::ui::No);  // leaving the details before the authority answered: do not wait
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_I, Qt::AltModifier);
        foto(venda, autorizaNFe_ ? "38-nfe-autorizada" : "38-nfe-solicitada");
        EXPECT_FALSE(tituloDetalhes.isEmpty()) << avisos().toStdString();
        if (!autorizaNFe_)
            pedidos = QDir(pastaEmpresa + QStringLiteral("/Envio")).entryList({QStringLiteral("*-nfe.xml")}, QDir::Files);
        ASSERT_EQ(pedidos.size(), 1) << pedidos.join(QLatin1Char(' ')).toStdString() << "\n" << avisos().toStdString();
        const QString chaveNFe = segundaEstacao(QStringLiteral("select CD_CHAVE_ACESSO_NFE from MOV_NFE where ID_NF_COMERCIO = %1").arg(nota));
        EXPECT_EQ(pedidos.first(), chaveNFe + QStringLiteral("-nfe.xml"));
        if (autorizaNFe_) {
            // Authorised: the sale is IMPRESSO, its protocol was on the
            // details window and the DANFE went to its printer once.
            ASSERT_EQ(protocoloNFe_.size(), 15) << avisos().toStdString();
            EXPECT_EQ(protocoloMostrado, protocoloNFe_) << avisos().toStdString();
            EXPECT_EQ(segundaEstacao(QStringLiteral("select mc.ID_ST_NF || ' ' || mn.CD_ST_NFE || ' ' || mn.NO_PROTOCOLO_NFE from MOV_NF_COMERCIO mc"
                                                    " join MOV_NFE mn on mn.ID_NF_COMERCIO = mc.ID_NF_COMERCIO where mc.ID_NF_COMERCIO = %1")
                                         .arg(nota)),
                      QStringLiteral("3 100 ") + protocoloNFe_)
                << avisos().toStdString();
            EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_ST_NF")).asInteger(), 3) << avisos().toStdString();
            EXPECT_EQ(impressoraNFe_->chamadas.size(), 1) << avisos().toStdString();
            mw->mdiArea->closeAllSubWindows();
            testsupport::liberaFechadas();
            return;
        }
        EXPECT_EQ(segundaEstacao(QStringLiteral("select NR_NOTA_FISCAL || ' ' || trim(DS_SERIE_NF) from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                     .arg(nota)),
                  QStringLiteral("1 1"));
        // One sale of two, copied or not.
        EXPECT_EQ(segundaEstacao(QStringLiteral("select cast(QT_ESTOQUE_ATUAL as integer) from VW_PRODUTO_ESTOQUE where ID_PRODUTO = %1")
                                     .arg(chave)),
                  QStringLiteral("-2"));
        // A sale inside SP owes no interstate share: no line and not the
        // header keeps one.
        EXPECT_EQ(segundaEstacao(QStringLiteral("select (select count(*) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = %1"
                                                " and (VL_ICMS_UF_DEST <> 0 or PO_ICMS_INTER <> 0)) + (select count(*) from"
                                                " MOV_NF_COMERCIO where ID_NF_COMERCIO = %1 and VL_ICMS_UF_DEST <> 0)"
                                                " from RDB$DATABASE")
                                     .arg(nota)),
                  QStringLiteral("0"));
        // The request as the authority's schema reads it (the transmitter signs it).
        const QString esquemas = testsupport::esquemasSemAssinatura(QStringLiteral("nfe-v4_0"), QDir(pasta).filePath(QStringLiteral("xsd")));
        const auto erro = testsupport::validaEsquema(QDir(pastaEmpresa + QStringLiteral("/Envio")).filePath(pedidos.first()),
                                                     esquemas.isEmpty() ? QString() : esquemas + QStringLiteral("/nfe_v4.00.xsd"));
        if (erro)
            EXPECT_EQ(erro->toStdString(), "");
        {
            // Its IBS/CBS values as the reform's rules compute them, read
            // back by the rules' own reader.
            QFile pedido(QDir(pastaEmpresa + QStringLiteral("/Envio")).filePath(pedidos.first()));
            ASSERT_TRUE(pedido.open(QIODevice::ReadOnly));
            EXPECT_EQ(conferencia::confereNFeRTC(pedido.readAll()).join(QLatin1Char('\n')).toStdString(), "");
        }
        if (clienteContribuinte_) {
            // Firm and client in SP: an operation inside the state, CFOP 5102.
            QFile pedido(QDir(pastaEmpresa + QStringLiteral("/Envio")).filePath(pedidos.first()));
            ASSERT_TRUE(pedido.open(QIODevice::ReadOnly));
            const QString xml = QString::fromUtf8(pedido.readAll());
            for (const char* esperado : {"<idDest>1</idDest>", "<CFOP>5102</CFOP>", "<indIEDest>1</indIEDest>",
                                         "<IE>112223330003</IE>", "<modFrete>9</modFrete>"})
                EXPECT_TRUE(xml.contains(QLatin1String(esperado))) << esperado;
        }
        // The NF-e waits for the transmitter's answer: leaving the sale says
        // it is still pending, and the clerk says he knows.
        saiDoPendente();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
        EXPECT_EQ(mw->findChild<TfrmNFComercio*>(), nullptr) << avisos().toStdString();
    }

    // The registers of the sale in installments written as they stand once
    // typed (the first day types them into their screens).
    void registrosDoPrazoGravados()
    {
        testsupport::execute({
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (900, 'RECEITAS', 'R')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                           " CT_TRANSFERENCIA, DS_HISTORICO) values (900, 'VENDAS', 900, 2, 'N', 'VENDA')"),
            QStringLiteral("update TAB_NAT_OPERACAO set ST_FINANCEIRO = 'S', ID_MOTIVO_FINANC = 900 where ID_NAT_OPERACAO = %1").arg(natureza),
            QStringLiteral("insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, QT_PRAZO2)"
                           " values (900, '30/60', 2, 30, 60)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (900, '900', 'BANCO DO BRASIL', 'BANCO')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, CD_BANCO, DV_BANCO, CD_AGENCIA, DV_AGENCIA,"
                           " CD_CONTA, DV_CONTA, ID_MODELO_COB_BANCO, CD_CEDENTE, CD_CARTEIRA, NO_PROXIMO_NUM, CD_EDI_IDENTIFICACAO,"
                           " DS_LOCAL_PAGTO, ST_IMPRIME_BOLETO) values (900, 'BB COBRANCA', %1, 900, '001', '9', '1234', '5', '67890',"
                           " '1', 1, '1234567', '17', 1, 'N', 'PAGAVEL EM QUALQUER BANCO', 'E')")
                .arg(empresa),
        });
        shared::mainConnection().IBTransaction.commitRetaining();

        idMotivo = 900;
        idPlano = 900;
        idConta = 900;
    }

    // The NF-e type suggests no freight: the clerk sets it on the sale.
    bool freteNoDocumento_ = false;
    // ... on a copy of the refused sale, made in its place.
    bool copiaNoLugar_ = false;
    // The client is a contributor of the ICMS in the firm's own state.
    bool clienteContribuinte_ = false;

    // "Copiar Documento" on "9.Controle" for the sale shown, with the
    // dialog's options as it opens ("Gerar a Cópia", Alt+D), or with "Copiar
    // as parcelas…" ticked by the keyboard: the copy's id, the one the form
    // shows then.
    int copiaDocumento(bool copiarParcelas = false)
    {
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_9, Qt::AltModifier);
        EXPECT_EQ(venda->pc->currentIndex(), 8);
        bool aberto = false;
        platform::ui::Script::queueDialog([&](QDialog& d) {
            auto* dialogo = qobject_cast<TfrmDuplicaDocumento*>(&d);
            if (!dialogo)
                return int(QDialog::Rejected);
            aberto = true;
            dialogo->resize(dialogo->sizeHint());
            dialogo->show();
            QApplication::processEvents();
            const QImage imagem = dialogo->grab().toImage();
            imagem.save(QDir(pasta).filePath(QStringLiteral("50-copiar-documento.png")));
            if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
                imagem.save(QDir(outra).filePath(QStringLiteral("primeira-venda-50-copiar-documento.png")));
            EXPECT_TRUE(dialogo->ckbCancelarPendencia->isChecked());
            EXPECT_FALSE(dialogo->ckCopiarParcelas->isChecked());
            if (copiarParcelas) {
                dialogo->ckCopiarParcelas->setFocus(Qt::TabFocusReason);
                QTest::keyClick(dialogo->ckCopiarParcelas, Qt::Key_Space);
                EXPECT_TRUE(dialogo->ckCopiarParcelas->isChecked());
            }
            QTest::keyClick(dialogo, Qt::Key_D, Qt::AltModifier);
            return dialogo->result();
        });
        platform::ui::Script::clearShown();
        tecla(venda->btnCopiarDocumento, Qt::Key_Space);
        EXPECT_TRUE(aberto) << avisos().toStdString();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    }

    QString raizNFSe() const { return QDir(pasta).filePath(QStringLiteral("nfse")); }

    // "DOCUMENTO PENDENTE", answered as the clerk does: both marks ticked,
    // then "Estou ciente e resolverei em breve".
    void saiDoPendente()
    {
        platform::ui::Script::queueDialog([](QDialog& d) {
            d.show();
            QApplication::processEvents();
            for (const char* marca : {"ckbConcordo", "ckbComprometo"})
                if (auto* c = d.findChild<QCheckBox*>(QLatin1String(marca)); c && !c->isChecked())
                    tecla(c, Qt::Key_Space);
            if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("btnOk")))
                tecla(ok, Qt::Key_Space);
            return d.result();
        });
    }

    // A service sold to the customer and its NFS-e request: a group of
    // services and the service with its national code and ISSQN taxation,
    // an operation type of the NFS-e (model 99), the sale of the service,
    // calculated and printed: the DPS lands in the NFS-e folder's "Envio".
    void notaServico()
    {
        // --- the service and its group --------------------------------------------------------
        auto* grupos = abreTela<TfrmGrupoServico>("TfrmGrupoServico");
        ASSERT_NE(grupos, nullptr) << avisos().toStdString();
        auto* nomeGrupo = grupos->findChild<QLineEdit*>(QStringLiteral("NM_GRUPO_SERVICO"));
        ASSERT_NE(nomeGrupo, nullptr);
        tecla(nomeGrupo, Qt::Key_F2);
        ASSERT_EQ(grupos->dsPadrao->dataSet()->state(), DataSetState::Insert) << avisos().toStdString();
        digita(nomeGrupo, QStringLiteral("MANUTENÇÃO"));
        platform::ui::Script::clearShown();
        tecla(nomeGrupo, Qt::Key_F3);
        ASSERT_EQ(grupos->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
        const int grupoServico = grupos->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_GRUPO_SERVICO")).asInteger();
        tecla(nomeGrupo, Qt::Key_Escape);
        testsupport::liberaFechadas();

        auto* servicos = abreTela<TfrmCadastroServicos>("TfrmCadastroServicos");
        ASSERT_NE(servicos, nullptr) << avisos().toStdString();
        auto* servico = servicos->dsPadrao->dataSet();
        tecla(servicos->DBEdit1, Qt::Key_F2);
        ASSERT_EQ(servico->state(), DataSetState::Insert) << avisos().toStdString();
        digita(servicos->DBEdit1, QStringLiteral("Manutenção de ferramentas"));
        for (const auto& [coluna, valor] : {std::pair{"CD_SERVICO", "M1"}, std::pair{"DS_SERVICO_NF", "Manutenção de ferramentas"},
                                            std::pair{"DS_UNIDADE", "UN"}, std::pair{"VL_SERVICO", "150"},
                                            std::pair{"CD_SERVICO_NFE", "140101"}, std::pair{"CD_NBS", "1.2001.10.00"}}) {
            auto* ed = servicos->findChild<QLineEdit*>(QLatin1String(coluna));
            ASSERT_NE(ed, nullptr) << coluna;
            digita(ed, QString::fromUtf8(valor));
        }
        escolheValor(servicos->lkGrupo, grupoServico);
        escolheTexto(servicos->lkTributacao, QStringLiteral("Operação tributável"));
        foto(servicos, "40-servico");
        platform::ui::Script::clearShown();
        tecla(servicos->DBEdit1, Qt::Key_F3);
        ASSERT_EQ(servico->state(), DataSetState::Browse) << avisos().toStdString();
        const int idServico = servico->fieldByName(QStringLiteral("ID_SERVICO")).asInteger();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select NM_SERVICO || '|' || DS_SERVICO_NF || '|' || CD_SERVICO_NFE from TAB_SERVICO"
                                                " where ID_SERVICO = %1")
                                     .arg(idServico)),
                  QStringLiteral("Manutenção de ferramentas|Manutenção de ferramentas|140101"));
        tecla(servicos->DBEdit1, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // --- the operation type of the NFS-e, numbered by the national system -------------------
        auto* tipos = abreTela<TfrmNaturezaOperacao>("TfrmNaturezaOperacao");
        ASSERT_NE(tipos, nullptr);
        auto* tipo = &DmDezeridi->IBQ_Nat_Operacao;
        tecla(tipos->edtNome, Qt::Key_F2);
        ASSERT_EQ(tipo->state(), DataSetState::Insert) << avisos().toStdString();
        digita(tipos->edtNome, QStringLiteral("SERVIÇO NFS-E"));
        digita(tipos->edtCodigo, QStringLiteral("99"));
        escolheValor(tipos->cmbMovEstoque, 2);
        marca(qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_COMERCIAL"))));
        mostraPagina(tipos->chkNotaEmpresa);
        marca(tipos->chkNotaEmpresa);
        marca(tipos->chkImprimeNota);
        escolheTexto(qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_MODELO_DOC"))),
                     QStringLiteral("NFS-E - NOTA FISCAL DE SERVIÇO ELETRÔNICA"));
        digita(tipos->edtSerie, QStringLiteral("1"));
        auto* modeloFiscal = qobject_cast<QComboBox*>(tipos->campo(QStringLiteral("ID_MODELO_DOC_FISCAL")));
        ASSERT_NE(modeloFiscal, nullptr);
        mostraPagina(modeloFiscal);
        escolheValor(modeloFiscal, 99);
        // The CFOP of its services: a service taxed by the ISSQN.
        auto* cfopServico = qobject_cast<QLineEdit*>(tipos->campo(QStringLiteral("CD_CFOP3")));
        ASSERT_NE(cfopServico, nullptr);
        mostraPagina(cfopServico);
        digita(cfopServico, QStringLiteral("5933"));
        auto* iss = qobject_cast<QCheckBox*>(tipos->campo(QStringLiteral("ST_TRIB_ISS")));
        ASSERT_NE(iss, nullptr);
        mostraPagina(iss);
        marca(iss);
        foto(tipos, "41-tipo-nfse");
        mostraPagina(tipos->edtNome);
        platform::ui::Script::clearShown();
        tecla(tipos->edtNome, Qt::Key_F3);
        ASSERT_EQ(tipo->state(), DataSetState::Browse) << avisos().toStdString();
        const int tipoNFSe = tipo->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
        // The transmitter's exchange folders of the company.
        const QString envio = raizNFSe() + QStringLiteral("/11444777000161/Envio");
        ASSERT_TRUE(QDir().mkpath(envio));
        ASSERT_TRUE(QDir().mkpath(raizNFSe() + QStringLiteral("/11444777000161/Retorno")));

        // --- the ISS rate of the customer's city, found with F8 on the cities' register -----------
        auto* cidades = abreTela<TfrmCadastroCidades>("TfrmCadastroCidades");
        ASSERT_NE(cidades, nullptr) << avisos().toStdString();
        auto* nomeCidade = cidades->findChild<QLineEdit*>(QStringLiteral("NM_CIDADE"));
        ASSERT_NE(nomeCidade, nullptr);
        bool pesquisou = false;
        platform::ui::Script::queueDialog([&](QDialog& d) {
            d.show();
            QApplication::processEvents();
            auto* campo = d.findChild<QComboBox*>(QStringLiteral("cb1"));
            if (!campo)
                return int(QDialog::Rejected);
            escolheTexto(campo, QStringLiteral("Nome da Cidade"));
            auto* conteudo = d.findChild<QLineEdit*>(QStringLiteral("me1"));
            if (!conteudo)
                return int(QDialog::Rejected);
            digita(conteudo, QStringLiteral("SAO PAULO"));
            tecla(d.findChild<QPushButton*>(QStringLiteral("bttPesquisar")), Qt::Key_Space);
            pesquisou = true;
            return d.result();
        });
        tecla(nomeCidade, Qt::Key_F8);
        ASSERT_TRUE(pesquisou) << avisos().toStdString();
        // The main window active again once the dialog has gone, as the desktop leaves it.
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* cidade = cidades->dsPadrao->dataSet();
        ASSERT_EQ(cidade->fieldByName(QStringLiteral("ID_CIDADE")).asInteger(), 20) << avisos().toStdString();
        auto* retencao = cidades->findChild<QLineEdit*>(QStringLiteral("PO_RETENCAO_ISS"));
        ASSERT_NE(retencao, nullptr);
        digita(retencao, QStringLiteral("5"));
        foto(cidades, "47-cidade-iss");
        platform::ui::Script::clearShown();
        tecla(retencao, Qt::Key_F3);
        ASSERT_EQ(cidade->state(), DataSetState::Browse) << avisos().toStdString();
        EXPECT_EQ(segundaEstacao(QStringLiteral("select PO_RETENCAO_ISS from TAB_CIDADE where ID_CIDADE = 20")), QStringLiteral("5"));
        tecla(retencao, Qt::Key_Escape);
        testsupport::liberaFechadas();

        // --- the service sale --------------------------------------------------------------------
        venda = abreTela<TfrmNFComercio>("TfrmNFComercio");
        ASSERT_NE(venda, nullptr);
        auto& nf = dmProdutos->IBQ_NF_Comercio;
        tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
        ASSERT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(venda->RxDBLookupCombo9, tipoNFSe);
        tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
        escolheValor(venda->cmbEmpresa, empresa);
        for (QLineEdit* data : {venda->edtEmissao, venda->edtEntradaSaida}) {
            data->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(data, hoje);
            QTest::keyClick(data, Qt::Key_Tab);
        }
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
        ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString();
        const int nota = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
        // The service on the page of services (Alt+3): F2, the service, F3.
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_3, Qt::AltModifier);
        ASSERT_EQ(venda->pc->currentIndex(), 2) << avisos().toStdString();
        auto& linhas = dmProdutos->IBQ_Comercio_Servico;
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_F2);
        ASSERT_EQ(linhas.state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(venda->lkCodigoServico, idServico);
        digita(venda->DBEdit51, QStringLiteral("1"));
        tecla(QApplication::focusWidget(), Qt::Key_F3);
        ASSERT_EQ(linhas.state(), DataSetState::Browse) << avisos().toStdString();
        foto(venda, "42-servico-lancado");
        // Paid in cash.
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_5, Qt::AltModifier);
        ASSERT_EQ(venda->pc->currentIndex(), 4) << avisos().toStdString();
        escolheValor(venda->cmbFormaPagto, -4);
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        foto(venda, "43-nfse-calculada");
        ASSERT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF || ' ' || VL_SERVICO || ' ' || VL_TOTAL_NF from MOV_NF_COMERCIO"
                                                " where ID_NF_COMERCIO = %1")
                                     .arg(nota))
                      .toStdString(),
                  "2 150.00 150.00")
            << avisos().toStdString();
        // Imprimir writes the DPS into the NFS-e folder's "Envio" and
        // follows it on the NFS-e's details window.
        QString tituloDetalhes;
        platform::ui::Script::queueDialog([&](QDialog& d) {
            tituloDetalhes = d.windowTitle();
            d.show();
            QApplication::processEvents();
            const QImage imagem = d.grab().toImage();
            imagem.save(QDir(pasta).filePath(QStringLiteral("44-detalhes-nfse.png")));
            if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
                imagem.save(QDir(outra).filePath(QStringLiteral("primeira-venda-44-detalhes-nfse.png")));
            d.reject();
            return int(QDialog::Rejected);
        });
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_I, Qt::AltModifier);
        foto(venda, "45-nfse-solicitada");
        EXPECT_FALSE(tituloDetalhes.isEmpty()) << avisos().toStdString();
        // The window's title names the series and number the print gave it.
        const QStringList serieNumero =
            segundaEstacao(QStringLiteral("select trim(DS_SERIE_NF) || '|' || trim(NR_NOTA_FISCAL) from MOV_NF_COMERCIO"
                                          " where ID_NF_COMERCIO = %1")
                               .arg(nota))
                .split(QLatin1Char('|'));
        ASSERT_EQ(serieNumero.size(), 2);
        EXPECT_FALSE(serieNumero[1].isEmpty());
        EXPECT_TRUE(venda->windowTitle().contains(QStringLiteral("Série: %1 - Nº Doc: %2").arg(serieNumero[0], serieNumero[1])))
            << venda->windowTitle().toStdString();
        const QStringList pedidos = QDir(envio).entryList({QStringLiteral("*-env-loterps.xml")}, QDir::Files);
        ASSERT_EQ(pedidos.size(), 1) << pedidos.join(QLatin1Char(' ')).toStdString() << "\n" << avisos().toStdString();
        EXPECT_EQ(pedidos.first(),
                  segundaEstacao(QStringLiteral("select CD_CHAVE_ENVIO_DPS from MOV_NFSE where ID_NF_COMERCIO = %1").arg(nota))
                      + QStringLiteral("-env-loterps.xml"));
        // The DPS as the national system's schema reads it.
        const auto erro = testsupport::validaEsquema(QDir(envio).filePath(pedidos.first()),
                                                     testsupport::caminhoFonte("/../shared/xsd/nfse-v1_01/DPS_v1.01.xsd"));
        if (erro)
            EXPECT_EQ(erro->toStdString(), "");
        QFile dps(QDir(envio).filePath(pedidos.first()));
        ASSERT_TRUE(dps.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(dps.readAll());
        for (const char* esperado : {"<xDescServ>Manutenção de ferramentas</xDescServ>", "<cTribNac>140101</cTribNac>",
                                     "<tribISSQN>1</tribISSQN>", "<opSimpNac>1</opSimpNac>"})
            EXPECT_TRUE(xml.contains(QString::fromUtf8(esperado))) << esperado;
        saiDoPendente();
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
        EXPECT_EQ(mw->findChild<TfrmNFComercio*>(), nullptr) << avisos().toStdString();
    }

    QString pastaRemessa;
    QString pastaRetorno;
    int idBanco = 0;
    int idConta = 0;
    int idGrupoMotivo = 0;
    int idMotivo = 0;
    int idPlano = 0;
    int empresa = 0;
    int natureza = 0;
    int cliente = 0;
    int documento = 0;
    QList<int> idsProdutos;
    QList<int> aEscolher;  // what the product search answers next
    QString hoje;
    TfrmNFComercio* venda = nullptr;

    testsupport::FakeWebServer servicoCEP;
    std::unique_ptr<platform::PendingSteps> pendentes_;
};

// The first day of a new firm through the screens alone: the database as
// --cria-banco makes it, the first password, the program's own start-up,
// and every value typed into the screens by keyboard, with no statement of
// the test's own, up to the first sale calculated and printed.
class PrimeiroDiaTela : public PrimeiraVendaTela {
protected:
    QString nomePasta() const override { return QStringLiteral("primeiro-dia"); }
};

TEST_F(PrimeiroDiaTela, TheFirstDayThroughTheScreensAloneWithoutStatementsOfItsOwn)
{
    ASSERT_EQ(mw->codusuario, usuario());
    // The client buys for resale: a contributor of the ICMS in the firm's
    // own state, whose NF-e goes out with CFOP 5102.
    clienteContribuinte_ = true;
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    registrosDoPrazo();
    if (HasFatalFailure())
        return;
    contaCobranca();
    if (HasFatalFailure())
        return;
    tipoComParcelas();
    if (HasFatalFailure())
        return;
    vendaAPrazo();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    remessa();
    if (HasFatalFailure())
        return;
    retorno();
    if (HasFatalFailure())
        return;
    notaEletronica();
    if (HasFatalFailure())
        return;
    notaServico();
}

// A new database holds the operation types a first sale, purchase and return
// need, and a cash plan: the registers list them and the sale offers them.
TEST_F(PrimeiroDiaTela, TheInstallationShipsTheFirstTypesAndACashPlan)
{
    auto* tipos = abreTela<TfrmNaturezaOperacao>("TfrmNaturezaOperacao");
    ASSERT_NE(tipos, nullptr) << avisos().toStdString();
    tecla(tipos->edtNome, Qt::Key_F7);
    auto* tipo = &DmDezeridi->IBQ_Nat_Operacao;
    tipo->fetchAll();
    QStringList nomes;
    for (tipo->first(); !tipo->eof(); tipo->next())
        nomes << tipo->fieldByName(QStringLiteral("NM_NATUREZA_INTERNO")).asString() + QLatin1Char(' ')
                     + tipo->fieldByName(QStringLiteral("CD_CFOP")).asString();
    EXPECT_EQ(nomes.join(QLatin1Char('|')), QStringLiteral("COMPRA PARA REVENDA 1102|DEVOLUÇÃO DE VENDA 1202|VENDA DE MERCADORIA 5102"));
    tipo->first();
    QApplication::processEvents();
    foto(tipos, "60-tipos-instalados");
    EXPECT_EQ(tipos->windowTitle(), QStringLiteral("Naturezas de Operação - 1102 - COMPRA PARA REVENDA"));
    // A new type's window names no type yet.
    tecla(tipos->edtNome, Qt::Key_F2);
    EXPECT_EQ(tipos->windowTitle(), QStringLiteral("Naturezas de Operação"));
    tecla(tipos->edtNome, Qt::Key_F6);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ST_FINANCEIRO || ID_TP_MOV_ESTOQUE || ' ' || trim(m.CD_MODELO_DOC) || ' '"
                                            " || f.DS_MOTIVO_FINANC || ' ' || n.ID_TP_FRETE from TAB_NAT_OPERACAO n"
                                            " join FIX_MODELO_DOC m on m.ID_MODELO_DOC = n.ID_MODELO_DOC"
                                            " join TAB_MOTIVO_FINANC f on f.ID_MOTIVO_FINANC = n.ID_MOTIVO_FINANC"
                                            " where n.CD_CFOP = '5102'")),
              QStringLiteral("S2 NFE55 VENDAS 4"));
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    auto* planos = abreTela<TfrmCadastroPlanosPagamento>("TfrmCadastroPlanosPagamento");
    ASSERT_NE(planos, nullptr) << avisos().toStdString();
    tecla(planos->dbNome, Qt::Key_F7);
    EXPECT_EQ(planos->NomeDataSet->fieldByName(QStringLiteral("NM_PLANO_PAGTO")).asString(), QStringLiteral("À VISTA"));
    EXPECT_EQ(planos->NomeDataSet->fieldByName(QStringLiteral("QT_PARCELAS")).asInteger(), 1);
    foto(planos, "61-plano-a-vista");
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    venda = abreTela<TfrmNFComercio>("TfrmNFComercio");
    ASSERT_NE(venda, nullptr) << avisos().toStdString();
    EXPECT_GE(venda->RxDBLookupCombo9->findText(QStringLiteral("VENDA DE MERCADORIA")), 0);
    EXPECT_GE(venda->RxDBLookupCombo5->findText(QStringLiteral("À VISTA")), 0);
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
}

// A register opened from another screen hands the window back to that
// screen when it closes, not to the screen opened before it: the next click
// lands where the user was.
TEST_F(PrimeiroDiaTela, ClosingARegisterBringsBackTheScreenItWasOpenedFrom)
{
    venda = abreTela<TfrmNFComercio>("TfrmNFComercio");
    ASSERT_NE(venda, nullptr) << avisos().toStdString();
    auto* produtos = abreTela<TfrmCadastroProdutos>("TfrmCadastroProdutos");
    ASSERT_NE(produtos, nullptr) << avisos().toStdString();
    auto* grupos = abreTela<TfrmTabelaGrupoICMS>("TfrmTabelaGrupoICMS");
    ASSERT_NE(grupos, nullptr) << avisos().toStdString();
    ASSERT_EQ(mw->ActiveMDIChild(), grupos);
    tecla(grupos->findChild<QLineEdit*>(QStringLiteral("DS_GRUPO_ICMS")), Qt::Key_Escape);
    testsupport::liberaFechadas();
    EXPECT_EQ(mw->ActiveMDIChild(), produtos) << (mw->ActiveMDIChild() ? mw->ActiveMDIChild()->objectName().toStdString() : "-");
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
}

// Screens the first day opens from the menu close with Esc.
TEST_F(PrimeiroDiaTela, EscClosesTheScreensOpenedFromTheMenu)
{
    for (const auto& [menu, caminho] : {std::pair{"Produtos e Serviços", "Etiqueta de Produto"},
                                        std::pair{"Administrador", "Usuários"}}) {
        SCOPED_TRACE(caminho);
        QAction* acao = mw->acaoMenu(QString::fromUtf8(menu), QString::fromUtf8(caminho));
        ASSERT_NE(acao, nullptr);
        acao->trigger();
        QApplication::processEvents();
        ASSERT_EQ(mw->mdiArea->subWindowList().size(), 1) << avisos().toStdString();
        QWidget* tela = mw->mdiArea->subWindowList().first()->widget();
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        EXPECT_TRUE(tela->isAncestorOf(foco)) << foco->objectName().toStdString();
        QTest::keyClick(foco, Qt::Key_Escape);
        QApplication::processEvents();
        testsupport::liberaFechadas();
        EXPECT_TRUE(mw->mdiArea->subWindowList().isEmpty())
            << "focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }
}

// The NF-e the transmitter authorises while its details window follows it:
// the sale becomes IMPRESSO and the window shows the protocol.
TEST_F(PrimeiraVendaTela, AnAuthorisedNFeMakesTheSalePrintedAndShowsItsProtocol)
{
    ASSERT_EQ(mw->codusuario, usuario());
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    exchange::setImpressoraDANFE(impressoraNFe_);
    // The answers read each second.
    shared::setSettingValue(QStringLiteral("MonitorNFe/IntervaloSegundos"), QStringLiteral("1"));
    exchange::IniciaMonitorRetornosNFe();
    autorizaNFe_ = true;
    notaEletronica();
}

// The NF-e type of a new firm suggests no freight: Imprimir refuses the
// request before writing it and spends no number; the freight chosen on the
// sale's first tab, the NF-e to a contributor in the firm's own state goes
// out with CFOP 5102 and the number the refusal left.
TEST_F(PrimeiraVendaTela, TheFreightTypeIsChosenOnTheSaleAndARefusedRequestSpendsNoNumber)
{
    ASSERT_EQ(mw->codusuario, usuario());
    clienteContribuinte_ = true;
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    freteNoDocumento_ = true;
    notaEletronica();
}

// A printed sale in installments copied with the dialog as it opens: the copy
// gets its own installments from its plan at Calcular, none settled, with
// no divergence to explain and nothing to tell on closing.
TEST_F(PrimeiraVendaTela, ACopyMadeAsTheDialogOpensCalculatesWithItsOwnInstallments)
{
    ASSERT_EQ(mw->codusuario, usuario());
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    registrosDoPrazoGravados();
    vendaAPrazo();
    if (HasFatalFailure())
        return;
    // Back on the sale's window, as a click on it brings it forward.
    if (!QApplication::activeWindow())
        mw->activateWindow();
    for (QMdiSubWindow* j : mw->mdiArea->subWindowList())
        if (j->widget() == venda)
            mw->mdiArea->setActiveSubWindow(j);
    QApplication::processEvents();
    venda->pc->setFocus();
    const int origem = dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    const int copia = copiaDocumento();
    ASSERT_NE(copia, origem) << avisos().toStdString();
    foto(venda, "51-copia");
    platform::ui::Script::clearShown();
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_C, Qt::AltModifier);
    foto(venda, "52-copia-calculada");
    EXPECT_FALSE(avisos().contains(QStringLiteral("divergente"))) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(copia)),
              QStringLiteral("2"))
        << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select list(VL_DOCUMENTO || ':' || trim(iif(DT_BAIXA is null, 'aberta', 'baixada')) || ':' || ID_TP_MOV_FINANC, ' ')"
                                            " from (select * from MOV_FINANCEIRO where ID_NF_COMERCIO = %1 order by DT_VENCTO)")
                                 .arg(copia)),
              QStringLiteral("50.00:aberta:2 50.00:aberta:2"))
        << avisos().toStdString();
    // The printed origin keeps its receivables: it is a sale of its own.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_NF_COMERCIO = %1 and ID_TP_MOV_FINANC = 2")
                                 .arg(origem)),
              QStringLiteral("2"));
    // Leaving the calculated copy says only that it is pending.
    platform::ui::Script::clearShown();
    saiDoPendente();
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    EXPECT_FALSE(avisos().contains(QStringLiteral("alterada indevidamente"))) << avisos().toStdString();
}

// The same sale, its first installment received on "Movimentos Financeiros"
// ("Receber", "Hoje"), copied with "Copiar as parcelas para pagamento
// inclusive as já baixadas" ticked: the copy calculates with the copied
// installments, with no divergence and no refusal about settled ones, and
// the receipt stays with the sale that took the money, so the copy's first
// installment is open and the account counts the 50,00 once.
TEST_F(PrimeiraVendaTela, ACopyWithTheInstallmentsTickedCalculatesWithTheCopiedOnes)
{
    ASSERT_EQ(mw->codusuario, usuario());
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    registrosDoPrazoGravados();
    vendaAPrazo();
    if (HasFatalFailure())
        return;
    // "Movimentos Financeiros" is on the sale's first installment.
    auto* financeiro = qobject_cast<TfrmMovimentoFinanceiro*>(mw->ActiveMDIChild());
    ASSERT_NE(financeiro, nullptr) << avisos().toStdString();
    const int primeira = financeiro->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger();
    platform::ui::Script::queueDialog([](QDialog& d) {
        if (auto* hoje = d.findChild<QPushButton*>(QStringLiteral("btnHoje")))
            tecla(hoje, Qt::Key_Space);
        return d.result();
    });
    ASSERT_FALSE(financeiro->botoesBaixa.empty());
    tecla(financeiro->botoesBaixa.front(), Qt::Key_Space);
    ASSERT_EQ(segundaEstacao(QStringLiteral("select cast(VL_BAIXA as numeric(18, 2)) || '' from MOV_FINANCEIRO where ID_FINANCEIRO = %1"
                                            " and DT_BAIXA is not null")
                                 .arg(primeira)),
              QStringLiteral("50.00"))
        << avisos().toStdString();
    const QString recebidoNaConta =
        QStringLiteral("select cast(sum(VL_BAIXA) as numeric(18, 2)) || '' from MOV_FINANCEIRO where ID_CONTA = %1 and ID_TP_MOV_FINANC in (1, 2)"
                       " and DT_BAIXA is not null")
            .arg(idConta);
    ASSERT_EQ(segundaEstacao(recebidoNaConta), QStringLiteral("50.00"));

    if (!QApplication::activeWindow())
        mw->activateWindow();
    for (QMdiSubWindow* j : mw->mdiArea->subWindowList())
        if (j->widget() == venda)
            mw->mdiArea->setActiveSubWindow(j);
    QApplication::processEvents();
    venda->pc->setFocus();
    const int origem = dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    const int copia = copiaDocumento(true);
    ASSERT_NE(copia, origem) << avisos().toStdString();
    const QString parcelasCopia =
        QStringLiteral("select list(VL_DOCUMENTO || ':' || trim(iif(DT_BAIXA is null, 'aberta', 'baixada')) || ':'"
                       " || cast(coalesce(VL_BAIXA, 0) as numeric(18, 2)) || ':' || coalesce(ID_MOV_CONTA, 0) || ':' || ID_TP_MOV_FINANC, ' ')"
                       " from (select * from MOV_FINANCEIRO where ID_NF_COMERCIO = %1 order by DT_VENCTO)")
            .arg(copia);
    EXPECT_EQ(segundaEstacao(parcelasCopia).toStdString(), "50.00:aberta:50.00:0:2 50.00:aberta:50.00:0:2")
        << avisos().toStdString();
    const QString chaves = QStringLiteral("select list(ID_FINANCEIRO) from (select ID_FINANCEIRO from MOV_FINANCEIRO"
                                          " where ID_NF_COMERCIO = %1 order by ID_FINANCEIRO)")
                               .arg(copia);
    const QString copiadas = segundaEstacao(chaves);

    platform::ui::Script::clearShown();
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_C, Qt::AltModifier);
    foto(venda, "53-copia-parcelas-calculada");
    EXPECT_FALSE(avisos().contains(QStringLiteral("divergente"))) << avisos().toStdString();
    EXPECT_FALSE(avisos().contains(QStringLiteral("alterada indevidamente"))) << avisos().toStdString();
    EXPECT_FALSE(avisos().contains(QStringLiteral("inconsistência"))) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(copia)),
              QStringLiteral("2"))
        << avisos().toStdString();
    // Calcular kept the copied installments.
    EXPECT_EQ(segundaEstacao(chaves), copiadas);
    EXPECT_EQ(segundaEstacao(parcelasCopia).toStdString(), "50.00:aberta:50.00:0:2 50.00:aberta:50.00:0:2");
    // The origin keeps its receipt; the account holds it once.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_NF_COMERCIO = %1 and ID_TP_MOV_FINANC = 2"
                                            " and DT_BAIXA is not null")
                                 .arg(origem)),
              QStringLiteral("1"));
    EXPECT_EQ(segundaEstacao(recebidoNaConta), QStringLiteral("50.00"));
    platform::ui::Script::clearShown();
    saiDoPendente();
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    EXPECT_FALSE(avisos().contains(QStringLiteral("alterada indevidamente"))) << avisos().toStdString();
}

// The refused NF-e sale copied in its place with the dialog as it opens: the
// original moves no stock any more, and the copy goes out with the number
// the refusal gave back.
TEST_F(PrimeiraVendaTela, ARefusedSaleCopiedInItsPlaceCountsOnce)
{
    ASSERT_EQ(mw->codusuario, usuario());
    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    freteNoDocumento_ = true;
    copiaNoLugar_ = true;
    notaEletronica();
}

TEST_F(PrimeiraVendaTela, TheFirstSaleOfANewFirmByKeyboardOnly)
{
    // The first password and the program's start-up came with the suite:
    // the administrator works in the main window.
    ASSERT_EQ(mw->codusuario, usuario());

    primeiraVendaImpressa();
    if (HasFatalFailure())
        return;

    // --- a sale in installments by boleto ------------------------------------------------
    // The registers it reads beyond the first sale's: the receivables
    // motive the operation type now moves, a 30/60 payment plan and the
    // bank account that issues the boletos.
    registrosDoPrazoGravados();
    vendaAPrazo();
    if (HasFatalFailure())
        return;

    // --- every menu entry again, now that the registers hold a row --------------------
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    pendentes_.reset();
    const telas::PercursoMenu r = percorreMenu();
    std::printf("entries opened with saved rows: %lld\n", qlonglong(r.abertas.size()));
    for (const QString& e : r.abertas)
        std::printf("  %s\n", qPrintable(e));
    for (const QString& f : r.falhas)
        ADD_FAILURE() << f.toStdString();
}

}  // namespace
