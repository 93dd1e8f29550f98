#include "exchange/UnConversaoImportacao.h"
#include "exchange/forms/UnDecisoesImportacaoTelas.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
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
    Script::clearShown();
    Script::queueDialog([&](QDialog& d) {
        auto& f = dynamic_cast<TfrmPesquisaConverteNat&>(d);
        d.show();
        QApplication::processEvents();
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

}  // namespace
