#include "commercial/UnChancelaModalidade.h"
#include "commercial/forms/UnCadastrosTransporteComercio.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// The phase, freight, reason, modality and request-mode registers from the
// menu of a new installation.
class CadastrosTransporteComercioTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("cadastros-transporte-comercio"); }
    template <class T>
    T* abreMenu(const char* topo, const char* item)
    {
        QAction* a = mw->acaoMenu(QString::fromUtf8(topo), QString::fromUtf8(item));
        if (!a)
            return nullptr;
        a->trigger();
        return ativa<T>();
    }
};

TEST_F(CadastrosTransporteComercioTela, PhasesTakeNoFlagsAndReasonsNeedFifteenCharacters)
{
    auto* f = abreMenu<TfrmSituacaoDocumento>("Comércio", "Tabelas Auxiliares|Fases do Processo Comercial");
    ASSERT_NE(f, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    platform::db::DataSet& fases = dmProdutos->IBQ_Situacao_Orcamento;
    fases.append();
    fases.setFieldValue(QStringLiteral("DS_SITUACAO_ORCAMENTO"), QStringLiteral("Aguardando"));
    fases.post();
    fases.applyUpdates();
    shared::mainConnection().IBTransaction.commitRetaining();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ST_PAGAR_COMISSAO || ST_LIBERADO_COMERCIAL || ST_NAO_PERMITE_EDITAR_DOC"
                                                    " || ST_RESERVAR_ESTOQUE from FIX_SITUACAO_ORCAMENTO where DS_SITUACAO_ORCAMENTO = 'Aguardando'")),
              QStringLiteral("NNNN"));
    EXPECT_EQ(f->lkDepartamento->currentText(), QStringLiteral("<Nenhum>"));
    foto(QStringLiteral("fases"));
    f->parentWidget()->close();
    QApplication::processEvents();

    auto* m = abreMenu<TfrmMotivoCancelamento>("Comércio", "Tabelas Auxiliares|Motivos de Cancelamento");
    ASSERT_NE(m, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    platform::db::DataSet& motivos = DmDezeridi->IBQ_MotivoCancelamento;
    struct Caso {
        const char* texto;
        bool aceito;
    };
    const Caso casos[] = {{"Quinze letras!!", true}, {"Catorze letras", false}, {" Quinze letras!", false}};
    Script::install();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        motivos.append();
        motivos.setFieldValue(QStringLiteral("DS_OPCAO_TABELA"), QString::fromUtf8(c.texto));
        if (c.aceito) {
            EXPECT_NO_THROW(motivos.post());
            EXPECT_EQ(motivos.fieldByName(QStringLiteral("ID_TABELA")).asInteger(), 45);
        } else {
            EXPECT_THROW(motivos.post(), platform::SilentAbort);
            motivos.cancel();
        }
    }
    Script::uninstall();
    motivos.applyUpdates();
    shared::mainConnection().IBTransaction.commitRetaining();
    foto(QStringLiteral("motivos"));
}

TEST_F(CadastrosTransporteComercioTela, ModalitySealBoxAndTheOtherRegisters)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_TRANSPORT) values (98951, 'Transp', 'TRANSP', 'S')"),
        QStringLiteral("insert into TAB_MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE, NM_MODALIDADE, ID_TRANSPORTADOR, CD_PREFIXO,"
                       " NO_PROXIMO_NUMERO, CD_SUFIXO) values (98951, 'SEDEX', 98951, 'SX', 1, 'BR')"),
    });
    shared::mainConnection().IBTransaction.commit();
    mw->ProcuraRegistro = QStringLiteral("ID_MODALIDADE_TRANSPORTE,98951");
    auto* t = abreMenu<TfrmModalidadeTransporte>("Tabelas", "Modalidades de Transporte");
    ASSERT_NE(t, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    platform::db::DataSet& ds = DmDezeridi->IBQ_ModalidadeTransporte;
    ASSERT_TRUE(ds.active());
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE")).asInteger(), 98951);
    EXPECT_EQ(t->lkTransportador->currentText(), QStringLiteral("TRANSP"));
    // The grid names the carrier, beside the modality.
    auto* grade = t->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    ASSERT_NE(grade, nullptr);
    QStringList titulos, valores;
    for (int c = 0; c < grade->model()->columnCount(); ++c) {
        titulos << grade->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        valores << grade->model()->index(0, c).data().toString();
    }
    EXPECT_EQ(titulos.mid(0, 2), (QStringList{QStringLiteral("Nome da Modalidade"), QStringLiteral("Transportador")}));
    EXPECT_EQ(valores.mid(0, 2), (QStringList{QStringLiteral("SEDEX"), QStringLiteral("TRANSP")}));
    t->CarregaChancela();
    // No seal file: the box is empty.
    EXPECT_TRUE(t->imgChancela->pixmap().isNull());
    foto(QStringLiteral("modalidades"));
    t->parentWidget()->close();
    QApplication::processEvents();

    EXPECT_NE(abreMenu<TfrmTabelaFrete>("Tabelas", "Tabelas de Frete"), nullptr);
    EXPECT_NE(abreMenu<TfrmCadastroModosSolicitacao>("Comércio", "Tabelas Auxiliares|Modos de Solicitação"), nullptr);
    foto(QStringLiteral("modos-solicitacao"));
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
