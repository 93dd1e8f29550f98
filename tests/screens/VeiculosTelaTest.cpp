#include "exchange/forms/UnCadastroVeiculos.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "support/TestDatabase.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// The vehicle and trailer registers on a new installation: reached from
// the "Transporte" menu and filled by keyboard at 1366x768.
class VeiculosTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("veiculos"); }

    static void tecla(QWidget* alvo, Qt::Key k)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // A list chosen by typing the start of the item, as the keyboard does.
    static void escolhe(QComboBox* lista, const QString& inicio)
    {
        lista->setFocus();
        QTest::keyClicks(lista, inicio);
        QApplication::processEvents();
    }
    QWidget* abreMenu(const char* entrada)
    {
        QAction* a = mw->acaoMenu(QStringLiteral("Transporte"), QString::fromUtf8(entrada));
        if (!a)
            return nullptr;
        a->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return mw->ActiveMDIChild();
    }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString avisos()
    {
        QStringList l;
        for (const auto& m : platform::ui::Script::shown())
            l << m.text;
        return l.join(QLatin1Char('\n'));
    }
};

TEST_F(VeiculosTela, VehicleAndTrailerMadeByKeyboardFromTheMenu)
{
    testsupport::execute({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, CT_OUTROS)"
                                         " values (9101, '9101', 'Jose Motorista', 'ZE MOTORISTA', '52998224725', 'S')")});
    shared::mainConnection().IBTransaction.commit();

    auto* veiculo = qobject_cast<TfrmCadastroVeiculo*>(abreMenu("Veículos"));
    ASSERT_NE(veiculo, nullptr) << avisos().toStdString();
    auto* ds = veiculo->dsPadrao->dataSet();
    tecla(veiculo->DBEdit1, Qt::Key_F2);
    ASSERT_EQ(ds->state(), DataSetState::Insert) << avisos().toStdString();
    digita(veiculo->DBEdit1, QStringLiteral("abc1d23"));
    EXPECT_EQ(veiculo->DBEdit1->text(), QStringLiteral("ABC1D23"));
    digita(veiculo->DBEdit2, QStringLiteral("8000"));
    escolhe(veiculo->lkTipoRodado, QStringLiteral("Truck"));
    escolhe(veiculo->lkTipoCarroceria, QStringLiteral("Fechada"));
    escolhe(veiculo->lkEstado, QStringLiteral("AC"));
    // The driver's search closed without a choice stores nothing; then a
    // driver chosen.
    shared::setPersonSearchLauncher([](const QString&) { return 0; });
    tecla(veiculo->btnPesquisaCondutor, Qt::Key_Space);
    EXPECT_TRUE(ds->fieldByName(QStringLiteral("ID_CONDUTOR")).isNull());
    shared::setPersonSearchLauncher([](const QString&) { return 9101; });
    tecla(veiculo->btnPesquisaCondutor, Qt::Key_Space);
    EXPECT_EQ(veiculo->lkCondutor->currentText(), QStringLiteral("ZE MOTORISTA"));
    foto("veiculo-ficha");
    platform::ui::Script::clearShown();
    tecla(veiculo->DBEdit2, Qt::Key_F3);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ds_placa_veiculo || '|' || vl_tara_veiculo || '|' || id_tipo_rodado || '|'"
                                            " || id_tipo_carroceria || '|' || sg_estado_licenciado || '|' || id_condutor"
                                            " from cad_veiculo where id_veiculo > 0")),
              QStringLiteral("ABC1D23|8000|-81001|-82002|AC|9101"));
    // The grid names the types, the state and the driver, never their keys.
    {
        const QAbstractItemModel* grade = veiculo->DBGrid1->model();
        ASSERT_NE(grade, nullptr);
        QStringList titulos, valores;
        for (int c = 0; c < grade->columnCount(); ++c) {
            titulos << grade->headerData(c, Qt::Horizontal).toString();
            valores << grade->index(0, c).data().toString();
        }
        EXPECT_EQ(titulos.mid(0, 8), (QStringList{QStringLiteral("Placa"), QStringLiteral("Tara em KG"),
                                                  QStringLiteral("Tipo de Rodado"), QStringLiteral("Tipo de Carroceria"),
                                                  QStringLiteral("UF do Veículo"), QStringLiteral("Condutor"),
                                                  QStringLiteral("Proprietário"), QStringLiteral("Tipo de Proprietário")}));
        EXPECT_EQ(valores.value(5), QStringLiteral("ZE MOTORISTA")) << valores.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(valores.value(2).startsWith(QStringLiteral("Truck"))) << valores.join(QLatin1Char('|')).toStdString();
        for (const QString& chave : {QStringLiteral("9101"), QStringLiteral("-81001"), QStringLiteral("-82002")})
            EXPECT_FALSE(valores.contains(chave)) << valores.join(QLatin1Char('|')).toStdString();
    }
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    auto* reboque = qobject_cast<TfrmCadastroVeiculoReboque*>(abreMenu("Reboques"));
    ASSERT_NE(reboque, nullptr) << avisos().toStdString();
    ds = reboque->dsPadrao->dataSet();
    tecla(reboque->DBEdit1, Qt::Key_F2);
    ASSERT_EQ(ds->state(), DataSetState::Insert) << avisos().toStdString();
    digita(reboque->DBEdit1, QStringLiteral("xyz9876"));
    digita(reboque->DBEdit2, QStringLiteral("3000"));
    digita(reboque->DBEdit3, QStringLiteral("20000"));
    escolhe(reboque->lkTipoCarroceria, QStringLiteral("Aberta"));
    escolhe(reboque->lkEstado, QStringLiteral("AC"));
    // Without the owner type the trailer is refused.
    platform::ui::Script::clearShown();
    tecla(reboque->DBEdit2, Qt::Key_F3);
    EXPECT_EQ(ds->state(), DataSetState::Insert);
    EXPECT_EQ(avisos(), QStringLiteral("Informe o Tipo de Proprietário"));
    escolhe(reboque->lkTipoProprietario, QStringLiteral("Outros"));
    foto("reboque-ficha");
    platform::ui::Script::clearShown();
    tecla(reboque->DBEdit2, Qt::Key_F3);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ds_placa_veiculo || '|' || vl_tara_veiculo || '|' || vl_capacidade_veic || '|'"
                                            " || id_tipo_carroceria || '|' || sg_estado_licenciado || '|' || id_tp_proprietario"
                                            " from cad_veiculo_reboque")),
              QStringLiteral("XYZ9876|3000|20000|-82001|AC|-83002"));
    shared::setPersonSearchLauncher({});
}

}  // namespace
