#include "exchange/UnConversaoImportacao.h"
#include "exchange/UnItensCapturaNFe.h"
#include "exchange/forms/UnDecisoesImportacaoTelas.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace exchange;
using platform::ui::Script;

namespace {

class DecisoesImportacaoTelas : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("decisoes-importacao"); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({QStringLiteral("delete from tab_converte_natureza"), QStringLiteral("delete from tab_converte_cfop"),
                              QStringLiteral("update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, "
                                             "NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA) values (811, 1, 'CF', 'Compra fora', '2102', 'S')"),
                              QStringLiteral("update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, "
                                             "NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA) values (812, 1, 'CE', 'Compra dentro', '1102', 'S')")});
        shared::mainConnection().IBTransaction.commit();
        forms::installDecisoesImportacao();
        ASSERT_NE(decisoesImportacao(), nullptr);
    }
    void TearDown() override
    {
        setDecisoesImportacao(nullptr);
        ScreenSuite::TearDown();
    }

    static InformacoesXML xml()
    {
        InformacoesXML x;
        x.arquivo = QStringLiteral("35250311222333000181550010000012341000012345-procNFe.xml");
        x.temDestinatario = true;
        x.destinatarioDocumento = QStringLiteral("11444777000161");
        x.destinatarioNome = QStringLiteral("Nossa Loja");
        x.emitenteDocumento = QStringLiteral("11222333000181");
        x.emitenteNome = QStringLiteral("Fornecedora");
        x.serie = QStringLiteral("1");
        x.numero = QStringLiteral("1234");
        x.dhEmi = QStringLiteral("2025-03-10T14:30:00-03:00");
        return x;
    }
    static QStringList textos()
    {
        QStringList t;
        for (const auto& m : Script::shown())
            t << m.text;
        return t;
    }
    static QString cfops()
    {
        return testsupport::readValue(QStringLiteral("select list(cd_cfop || '>' || cd_nosso_cfop) from tab_converte_cfop"));
    }
    platform::db::Transaction unidade{&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback};
};

TEST_F(DecisoesImportacaoTelas, CfopPickerGroupsWarningsAndAbort)
{
    PedidoCfop p;
    p.xml = xml();
    p.documentoEmitente = QStringLiteral("11222333000181");
    p.cfopFornecedor = QStringLiteral("5102");
    p.codigoProduto = QStringLiteral("P-1");
    p.descricao = QStringLiteral("Parafuso");
    QStringList grupos, informacoes;
    Script::queueDialog([&](QDialog& d) {
        auto& f = dynamic_cast<TfrmConversaoCfopNfe&>(d);
        grupos << f.mePalavraChave->text() << f.meGrupoCFOPEmpresa->text();
        for (auto* l : f.gbInformacoes->findChildren<QLabel*>())
            informacoes << l->text();
        for (const char* tentativa : {"2102", "110", "1102"}) {
            f.meCFOPEmpresa->setText(QString::fromLatin1(tentativa));
            QTest::keyClick(f.meCFOPEmpresa, Qt::Key_Return);
        }
        return d.result();
    });
    EXPECT_EQ(ConverterCFOP(unidade, p, *decisoesImportacao()), std::optional<QString>(QStringLiteral("1102")));
    EXPECT_EQ(grupos, (QStringList{QStringLiteral("Grupo 5 - Saídas ou prestações de serviços para o Estado"),
                                   QStringLiteral("Grupo 1 - Entradas ou aquisições de serviços do estado")}));
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("O CFOP deve iniciar com 1"), QStringLiteral("O CFOP deve ter 4 dígitos.")}));
    EXPECT_TRUE(informacoes.contains(QStringLiteral("Série NF: 1  Nº NF: 1234   Emissão: 10/03/2025")));
    EXPECT_TRUE(informacoes.contains(QStringLiteral("Código do Produto: P-1")));
    EXPECT_EQ(cfops(), QStringLiteral("5102>1102"));

    // A CFOP of no group: only the abort; the title bar's close is an abort too.
    struct Caso {
        const char* cfop;
        bool fecha;
    };
    for (const Caso c : {Caso{"4102", false}, Caso{"6102", true}}) {
        SCOPED_TRACE(c.cfop);
        p.cfopFornecedor = QString::fromLatin1(c.cfop);
        bool confirmaHabilitado = true;
        Script::queueDialog([&](QDialog& d) {
            auto& f = dynamic_cast<TfrmConversaoCfopNfe&>(d);
            confirmaHabilitado = f.btCOnfirma->isEnabled();
            if (c.fecha)
                d.close();
            else
                f.BitBtn1->click();
            return d.result();
        });
        EXPECT_EQ(ConverterCFOP(unidade, p, *decisoesImportacao()), std::nullopt);
        EXPECT_EQ(confirmaHabilitado, c.fecha);
    }
    EXPECT_EQ(cfops(), QStringLiteral("5102>1102"));
}

TEST_F(DecisoesImportacaoTelas, NaturePickerListsByFirstCfopAndCloseIsAbort)
{
    PedidoNatureza p;
    p.xml = xml();
    p.documentoEmitente = QStringLiteral("11222333000181");
    p.natureza = QStringLiteral("Venda de mercadoria");
    p.cfopPrimeiroItem = QStringLiteral("6102");
    p.tipo = QStringLiteral("Terceiro");

    // closed by the title bar: no rule, an abort
    Script::queueDialog([](QDialog& d) {
        d.close();
        return d.result();
    });
    EXPECT_EQ(ConverterNaturezaOperacao(unidade, p, *decisoesImportacao()), std::nullopt);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from tab_converte_natureza")), QStringLiteral("0"));

    QStringList listados, informacoes;
    QString dica;
    Script::clearShown();
    Script::queueDialog([&](QDialog& d) {
        auto& f = dynamic_cast<TfrmPesquisaConverteNat&>(d);
        d.show();
        QApplication::processEvents();
        if (f.lblDica->isVisible())
            dica = f.lblDica->text();
        for (int r = 0; r < f.grdResultado->rowCount(); ++r)
            listados << f.grdResultado->item(r, 0)->text();
        for (auto* l : f.gbInformacoes->findChildren<QLabel*>())
            informacoes << l->text();
        // nothing found: the warning, and the picker stays
        f.meCodigo->setText(QStringLiteral("XX"));
        f.btnPesquisar->click();
        f.btnConfirmar->click();
        f.btnNovaPesquisa->click();
        f.btnPesquisar->click();
        f.btnConfirmar->click();
        return d.result();
    });
    EXPECT_EQ(ConverterNaturezaOperacao(unidade, p, *decisoesImportacao()), std::optional<int>(811));
    EXPECT_EQ(listados, QStringList{QStringLiteral("CF")});
    // the list's narrowing is told, so an empty list says what would appear
    EXPECT_TRUE(dica.startsWith(QStringLiteral("São listadas apenas as Naturezas de Operação ativas cujo CFOP (o primeiro, na "
                                               "aba \"4. Opções para Impressão\") começa com 2 "
                                               "(a entrada correspondente ao CFOP 6102 do emitente)."))) << dica.toStdString();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Pesquise e selecione a Natureza de Operação correspondente")});
    EXPECT_TRUE(informacoes.contains(QStringLiteral("Série NF: 1  Nº NF: 1234   Emissão: 10/03/2025 Hora: 14:30:00")));
    EXPECT_TRUE(informacoes.contains(QStringLiteral("CFOP do Primeiro Produto da NF-e: 6102")));
    EXPECT_TRUE(informacoes.contains(QStringLiteral("Destinatário: CNPJ: 11444777000161 - Nossa Loja")));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ds_natureza || '>' || id_nat_operacao from tab_converte_natureza")),
              QStringLiteral("Venda de mercadoria>811"));
}

TEST_F(DecisoesImportacaoTelas, RecipientPickerRefusesAnEmptyChoice)
{
    testsupport::execute({QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF) "
                                         "values (821, '12', 'Cliente Doze', 'CLIENTE DOZE', '52998224725')")});
    shared::mainConnection().IBTransaction.commit();
    PedidoDestinatario p;
    p.xml = xml();
    p.nomeXml = QStringLiteral("Cliente 12");
    QString mostrado;
    Script::clearShown();
    Script::queueDialog([&](QDialog& d) {
        auto& f = dynamic_cast<TfrmPesquisarPessoaImportacaoXML&>(d);
        d.show();
        d.activateWindow();
        QApplication::processEvents();
        mostrado = f.edtDestinatarioXml->text();
        f.btnConfirmar->click();  // nothing searched yet
        f.mskParteCodigo->setText(QStringLiteral("12"));
        f.mskParteCodigo->setFocus();
        QTest::keyClick(&f, Qt::Key_Return);  // searches, the grid takes the focus
        QTest::keyClick(&f, Qt::Key_Return);  // confirms
        return d.result();
    });
    const Resposta<int> r = decisoesImportacao()->destinatario(p);
    EXPECT_TRUE(r.escolhida);
    EXPECT_EQ(r.valor, 821);
    EXPECT_EQ(mostrado, QStringLiteral("Cliente 12"));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Selecione uma pessoa para Remetente / Destinatário")});
}

// The product picker's lists (manufacturers, types, groups, applications,
// each by its name) narrow the search by the chosen key; "&Nova Pesquisa"
// puts them back on "<TODOS>"; the generic product a new database carries
// is offered, fixed for the issuer on request.
TEST_F(DecisoesImportacaoTelas, ProductPickerListsNarrowTheSearchAndTheGenericProduct)
{
    testsupport::execute({
        QStringLiteral("update or insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO) values (831, 'ZZ Parafusos')"),
        QStringLiteral("update or insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO) values (832, 'ZZ Arruelas')"),
        QStringLiteral("update or insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (833, 'ZZ Revenda')"),
        QStringLiteral("update or insert into TAB_ATIVIDADE (ID_ATIVIDADE, NM_ATIVIDADE) values (834, 'ZZ Fixação')"),
        QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FABRICA) values (835, '835', "
                       "'Fabrica Beta', 'ZZ FABRICA BETA', 'S')"),
        QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FABRICA) values (836, '836', "
                       "'Fabrica Alfa', 'ZZ FABRICA ALFA', 'S')"),
        QStringLiteral("update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_GR_PRODUTO, ID_FABRICA, "
                       "ID_TP_PRODUTO, ID_ATIVIDADE) values (841, 'FX-1', 'FIXADOR PARAFUSO M8', 'UN', 831, 835, 833, 834)"),
        QStringLiteral("update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_GR_PRODUTO, ID_FABRICA, "
                       "ID_TP_PRODUTO) values (842, 'FX-2', 'FIXADOR ARRUELA M8', 'UN', 832, 835, 833)"),
        QStringLiteral("update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_GR_PRODUTO, ID_FABRICA) "
                       "values (843, 'FX-3', 'FIXADOR PARAFUSO M6', 'UN', 831, 836)"),
    });
    shared::mainConnection().IBTransaction.commit();
    PedidoProduto p;
    p.xml = xml();
    p.codigo = QStringLiteral("SUP-1");
    p.descricao = QStringLiteral("Parafuso sextavado M8");
    p.existeGenerico = testsupport::readValue(QStringLiteral("select count(*) from cad_produto where id_produto = -99")) == QLatin1String("1");
    ASSERT_TRUE(p.existeGenerico) << "a new database carries the generic product -99";

    auto itens = [](const QComboBox* c) {
        QStringList t;
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i) == QLatin1String("<TODOS>") || c->itemText(i).startsWith(QLatin1String("ZZ")))
                t << c->itemText(i);
        return t.join(QLatin1Char('|'));
    };
    auto achados = [](const TfPesquisaProduto& f) {
        QStringList t;
        for (int r = 0; r < f.grdResultado->rowCount(); ++r)
            t << f.grdResultado->item(r, 0)->text();
        return t.join(QLatin1Char(' '));
    };
    QStringList listas, buscas;
    int indiceDepoisNova = -1;
    bool genericoHabilitado = false;
    Script::queueDialog([&](QDialog& d) {
        auto& f = dynamic_cast<TfPesquisaProduto&>(d);
        d.show();
        QApplication::processEvents();
        for (const QComboBox* c : {f.cbFabricante, f.cbTipoProduto, f.cbGrupoProduto, f.cbAplicacaoProduto})
            listas << itens(c);
        struct Caso {
            QComboBox* lista;
            const char* escolha;
        };
        // each list alone, with "Parte do Nome:" FIXADOR
        const Caso casos[] = {{nullptr, nullptr},
                              {f.cbGrupoProduto, "ZZ Parafusos"},
                              {f.cbFabricante, "ZZ FABRICA BETA"},
                              {f.cbTipoProduto, "ZZ Revenda"},
                              {f.cbAplicacaoProduto, "ZZ Fixação"}};
        for (const Caso& c : casos) {
            f.btnNovaPesquisa->click();
            f.mePalavraChave->setText(QStringLiteral("FIXADOR"));
            if (c.lista)
                c.lista->setCurrentIndex(c.lista->findText(QString::fromUtf8(c.escolha)));
            f.btnPesquisar->click();
            buscas << achados(f);
        }
        // two lists together
        f.cbGrupoProduto->setCurrentIndex(f.cbGrupoProduto->findText(QStringLiteral("ZZ Parafusos")));
        f.cbFabricante->setCurrentIndex(f.cbFabricante->findText(QStringLiteral("ZZ FABRICA ALFA")));
        f.cbAplicacaoProduto->setCurrentIndex(0);
        f.btnPesquisar->click();
        buscas << achados(f);
        f.btnNovaPesquisa->click();
        indiceDepoisNova = f.cbGrupoProduto->currentIndex() + f.cbFabricante->currentIndex() + f.cbTipoProduto->currentIndex()
                           + f.cbAplicacaoProduto->currentIndex();
        genericoHabilitado = f.btnGenerico->isEnabled();
        f.ckbFixarEmitente->setChecked(true);
        f.btnGenerico->click();
        return d.result();
    });
    const Resposta<EscolhaProduto> r = decisoesImportacao()->produto(p);
    EXPECT_EQ(listas, (QStringList{QStringLiteral("<TODOS>|ZZ FABRICA ALFA|ZZ FABRICA BETA"), QStringLiteral("<TODOS>|ZZ Revenda"),
                                   QStringLiteral("<TODOS>|ZZ Arruelas|ZZ Parafusos"), QStringLiteral("<TODOS>|ZZ Fixação")}));
    EXPECT_EQ(buscas, (QStringList{QStringLiteral("FX-2 FX-3 FX-1"), QStringLiteral("FX-3 FX-1"), QStringLiteral("FX-2 FX-1"),
                                   QStringLiteral("FX-2 FX-1"), QStringLiteral("FX-1"), QStringLiteral("FX-3")}));
    EXPECT_EQ(indiceDepoisNova, 0);
    EXPECT_TRUE(genericoHabilitado);
    ASSERT_TRUE(r.escolhida);
    EXPECT_TRUE(r.valor.generico);
    EXPECT_TRUE(r.valor.fixarGenerico);
}

// A product the capture made for an earlier item of the same NF-e is not
// committed yet: the picker searches on the capture's unit of work and
// finds it (and a new name equal to it is refused there, not later).
TEST_F(DecisoesImportacaoTelas, ProductPickerSeesWhatTheCaptureMade)
{
    platform::db::exec(unidade, QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values "
                                               "(851, 'CAP-1', 'CAPTURADO AGORA', 'UN')"));
    PedidoProduto p;
    p.xml = xml();
    p.codigo = QStringLiteral("SUP-9");
    p.tr = &unidade;
    QString achado;
    QStringList recusas;
    Script::queueDialog([&](QDialog& d) {
        auto& f = dynamic_cast<TfPesquisaProduto&>(d);
        d.show();
        QApplication::processEvents();
        f.mePalavraChave->setText(QStringLiteral("CAPTURADO"));
        f.btnPesquisar->click();
        if (f.grdResultado->rowCount() > 0)
            achado = f.grdResultado->item(0, 0)->text();
        f.btnIncluirNovo->click();
        f.edtDescricaoNovo->setText(QStringLiteral("CAPTURADO AGORA"));
        Script::clearShown();
        f.btnIncluirProduto->click();
        recusas = textos();
        d.reject();
        return d.result();
    });
    decisoesImportacao()->produto(p);
    EXPECT_EQ(achado, QStringLiteral("CAP-1"));
    EXPECT_EQ(recusas, QStringList{QStringLiteral("Já existe produto com o mesmo nome.\nCódigo Interno: CAP-1")});
}

// The item's name as the capture proposes it, held by a registered product
// (its name stored with blanks after it, in small letters and accents): the
// refusal names that product's code and the search beside the new product's
// page shows it, so that the clerk cancels the inclusion and confirms it. A
// code the search compares in capitals and cannot find is named only.
TEST_F(DecisoesImportacaoTelas, RepeatedNewNameShowsTheProductHoldingIt)
{
    testsupport::execute({
        QStringLiteral("update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values "
                       "(861, 'VR-12', 'Válvula de retenção 1/2  ', 'UN')"),
        QStringLiteral("update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values "
                       "(862, 'sup-77', 'Conexão rápida 3/4', 'UN')"),
    });
    shared::mainConnection().IBTransaction.commit();
    struct Caso {
        const char* xProd;
        QString recusa, achadosAoRecusar;
        int escolhido;
    };
    const Caso casos[] = {
        {"Válvula de retenção 1/2", QStringLiteral("Já existe produto com o mesmo nome.\nCódigo Interno: VR-12"), QStringLiteral("VR-12"),
         861},
        {"Conexão rápida 3/4", QStringLiteral("Já existe produto com o mesmo nome.\nCódigo Interno: sup-77"), QString(), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.xProd);
        PedidoProduto p;
        p.xml = xml();
        p.codigo = QStringLiteral("SUP-5");
        p.descricao = NomeProdutoItem(QString::fromUtf8(c.xProd));
        QStringList recusas;
        QString achados;
        int antes = -1;
        bool paginaAberta = false;
        Script::queueDialog([&](QDialog& d) {
            auto& f = dynamic_cast<TfPesquisaProduto&>(d);
            d.show();
            QApplication::processEvents();
            antes = f.grdResultado->rowCount();
            f.btnIncluirNovo->click();
            Script::clearShown();
            f.btnIncluirProduto->click();
            recusas = textos();
            paginaAberta = f.gbNovoProduto->isVisible();
            QStringList t;
            for (int r = 0; r < f.grdResultado->rowCount(); ++r)
                t << f.grdResultado->item(r, 0)->text();
            achados = t.join(QLatin1Char(' '));
            f.btnCancelarInclusao->click();
            f.grdResultado->setCurrentCell(0, 0);
            f.btnConfirmar->click();
            if (d.isVisible())
                d.reject();
            return d.result();
        });
        const Resposta<EscolhaProduto> r = decisoesImportacao()->produto(p);
        EXPECT_EQ(antes, 0);
        EXPECT_EQ(recusas, QStringList{c.recusa});
        EXPECT_TRUE(paginaAberta);
        EXPECT_EQ(achados, c.achadosAoRecusar);
        EXPECT_EQ(r.escolhida ? r.valor.idProduto : 0, c.escolhido);
        EXPECT_TRUE(r.escolhida ? r.valor.nomeNovo.isEmpty() : true);
    }
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from cad_produto where trim(nm_produto) in "
                                                    "('Válvula de retenção 1/2', 'Conexão rápida 3/4')")),
              QStringLiteral("2"));
}

}  // namespace
