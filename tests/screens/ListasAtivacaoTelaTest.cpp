#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "screens/Programa.h"
#include "shell/forms/UnFormPadrao.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace listas_ativacao_tela {

// The lists a screen offers, as another workstation adds rows to the
// tables behind them while the screen is open.
class ListasAtivacaoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("listas-ativacao"); }

    // One row named after the mark in each table the screens' lists read:
    // a person of every category (companies, clients, suppliers, sellers,
    // carriers, makers, employees), the product and service groups and
    // types, cities, accounts, motives, cost centres, plans, price tables,
    // regions, activities, ICMS groups, operation types and the smaller
    // registers.
    void insereLinhas(const QString& marca, int n)
    {
        const int id = 700000 + n;
        const QString i = QString::number(id);
        const QString m = QLatin1Char('\'') + marca + QLatin1Char('\'');
        QStringList categorias;
        for (const char* c : {"CT_CLIENTE", "CT_FORNECEDOR", "CT_FABRICA", "CT_TRANSPORT", "CT_EMPRESA", "CT_FUNCIONARIO",
                              "CT_REPRESENT", "CT_SUPERVISOR", "CT_OUTROS", "CT_OUTROS_2", "CT_OUTROS_3", "CT_OUTROS_4",
                              "CT_OUTROS_5", "CT_OUTROS_6", "CT_OUTROS_7", "CT_OUTROS_8", "CT_OUTROS_9", "ST_EMITENTE_NFE",
                              "ST_EMITENTE_MDFE", "ST_EMITENTE_CTE"})
            categorias << QString::fromLatin1(c);
        const QStringList sqls = {
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, %1) values (%2, '%2', 'J', %3, %3%4)")
                .arg(categorias.join(QStringLiteral(", ")), i, m, QStringLiteral(", 'S'").repeated(categorias.size())),
            QStringLiteral("insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (%1, %2, 'SP')").arg(i, m),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (%1, %2, %1)").arg(i, m),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (%1, %2, %1)").arg(i, m),
            QStringLiteral("insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (%1, %2, %1)").arg(i, m),
            QStringLiteral("insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS) values (%1, %2, 1)").arg(i, m),
            QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_ATIVIDADE (ID_ATIVIDADE, NM_ATIVIDADE) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_REGIAO_VENDA (ID_REGIAO_VENDA, NM_REGIAO_VENDA) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_GRUPO_SERVICO (ID_GRUPO_SERVICO, NM_GRUPO_SERVICO) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_GRUPO_CONTA (ID_GRUPO_CONTA, NM_GRUPO_CONTA) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_GRUPO_EMPRESA (ID_GRUPO_EMPRESA, NM_GRUPO_EMPRESA) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_ST_PESSOA (ID_ST_PESSOA, DS_ST_PESSOA) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE) "
                           "values (%1, 'Z%1', %2, %2, %1, 'UN')")
                .arg(i, m),
            QStringLiteral("insert into TAB_CANAL_DIVULGACAO (ID_CANAL_DIVULGACAO, DS_CANAL_DIVULGACAO, ST_ATIVO) values (%1, %2, 'S')").arg(i, m),
            QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_PAIS (ID_PAIS, NM_PAIS) values (%1, %2)").arg(i, m),
            QStringLiteral("insert into TAB_UNID_MEDIDA (ID_UNID_MEDIDA, CD_UNID_MEDIDA, DS_UNID_MEDIDA) values (%1, 'Z%3', %2)")
                .arg(i, m, QString::number(n % 1000)),
            // One choice more in every list of options.
            QStringLiteral("insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, DS_OPCAO_TABELA) "
                           "select distinct %1 * 1000 + ID_TABELA, ID_TABELA, %2 from TAB_OPCAO_TABELA where ID_TABELA between 0 and 999")
                .arg(QString::number(800 + n), m),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) values (%1, '%3', %2, 5)")
                .arg(i, m, QString::number(n % 100000)),
        };
        testsupport::OutraEstacao outra(databasePath());
        for (const QString& sql : sqls) {
            try {
                outra.exec(sql);
            } catch (const std::exception& e) {
                falhas_ << sql.left(60) + QStringLiteral(": ") + QString::fromUtf8(e.what()).left(200);
            }
        }
    }

    // The combos of a screen by name (the unnamed by their place) and
    // whether one of their choices carries the mark.
    static std::map<QString, bool> listas(QWidget* tela, const QString& marca)
    {
        std::map<QString, bool> r;
        int n = 0;
        for (QComboBox* c : tela->findChildren<QComboBox*>()) {
            const QString nome = c->objectName().isEmpty() ? QStringLiteral("#") + QString::number(n) : c->objectName();
            ++n;
            bool tem = false;
            for (int k = 0; k < c->count() && !tem; ++k)
                tem = c->itemText(k).contains(marca, Qt::CaseInsensitive);
            r[nome] = r[nome] || tem;
        }
        return r;
    }

    QStringList falhas_;
};

// Every screen is opened once after another workstation added a row to each
// table the lists read: the lists that offer that row read those tables.
// Then every screen is opened again, the other workstation adds new rows,
// the user goes to another window and back: each of those lists offers the
// new row, as a list opened afresh would.
TEST_F(ListasAtivacaoTela, EveryListOfAScreenOffersTheRowsAddedWhileItWasOpen)
{
    insereLinhas(QStringLiteral("ZZABERTA"), 0);
    ASSERT_EQ(falhas_, QStringList());
    std::map<QString, std::map<QString, bool>> abertas;
    percorreTelasRegistradas([&](const telas::TelaAberta& aberta, const QString& classe) {
        // The screens a user can leave for another window and come back to
        // (a dialog holds the user until it closes).
        if (aberta.sub && !qobject_cast<QDialog*>(aberta.tela))
            abertas[classe] = listas(aberta.tela, QStringLiteral("ZZABERTA"));
    });
    QStringList velhas;
    int certas = 0;
    int n = 0;
    percorreTelasRegistradas([&](const telas::TelaAberta& aberta, const QString& classe) {
        const auto a = abertas.find(classe);
        if (!aberta.tela || !aberta.sub || a == abertas.end())
            return;
        const QString marca = QStringLiteral("ZZVOLTA%1").arg(++n);
        insereLinhas(marca, n);
        auto* outra = mw->mdiArea->addSubWindow(new QWidget);
        outra->show();
        mw->mdiArea->setActiveSubWindow(outra);
        QApplication::processEvents();
        mw->mdiArea->setActiveSubWindow(aberta.sub);
        QApplication::processEvents();
        delete outra;
        QApplication::processEvents();
        if (!aberta.tela)
            return;
        const auto depois = listas(aberta.tela, marca);
        for (const auto& [nome, tinha] : a->second) {
            if (!tinha)
                continue;
            if (const auto d = depois.find(nome); d != depois.end() && d->second)
                ++certas;
            else
                velhas << classe + QLatin1Char('.') + nome;
        }
    });
    EXPECT_EQ(falhas_, QStringList());
    // The walk saw the lists of the registers and dialogs it should.
    EXPECT_GT(certas, 300);
    EXPECT_EQ(velhas, QStringList()) << "lists that offer the new row only when the screen is opened again:\n"
                                     << velhas.join(QLatin1Char('\n')).toStdString();
}

}  // namespace listas_ativacao_tela
