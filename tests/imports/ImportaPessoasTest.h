#pragma once

#include "imports/UnImportaPessoas.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

// A people-sheet row: cells by column (1-based, the 89-column layout).
using LinhaPessoa = std::map<int, QString>;

// The people import on a copy of the template: Brasil (1058) with SP and
// São Paulo (100); person 1 "Alfa" code "C1" CNPJ/CPF 11111111111; person 2
// "Beta" code "C2" without one; person 3 "Gama" code "C3", 22222222222, a
// seller.
class ImportaPessoasSuite : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        platform::ui::Script::install();
        platform::ui::Script::clearShown();
        ASSERT_TRUE(pasta_.isValid());
        abertos_.clear();
        shared::setWorkbookOpener([this](const QString& p) { abertos_ << p; });
        reinicia();
    }
    // The fixture's rows again (each case of a table starts from them).
    void reinicia()
    {
        testsupport::execute({
            QStringLiteral("delete from cad_end_pessoa"),
            QStringLiteral("delete from cad_contato_pessoa"),
            QStringLiteral("delete from cad_pessoa"),
            QStringLiteral("delete from tab_cidade"),
            QStringLiteral("delete from tab_estado"),
            QStringLiteral("delete from tab_pais"),
            QStringLiteral("delete from tab_atividade"),
            QStringLiteral("delete from tab_regiao_venda"),
            QStringLiteral("delete from tab_grupo_empresa"),
            QStringLiteral("delete from tab_tabela_preco"),
            QStringLiteral("insert into tab_pais (id_pais, nm_pais) values (1058, 'BRASIL')"),
            QStringLiteral("insert into tab_estado (sg_estado, nm_estado, id_st_estado, id_pais) values ('SP', 'SAO PAULO', 1, 1058)"),
            QStringLiteral("insert into tab_cidade (id_cidade, nm_cidade, sg_estado) values (100, 'São Paulo', 'SP')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, no_cnpj_cpf, tp_pessoa, ct_represent)"
                           " values (1, 'Alfa', 'C1', '11111111111', 'F', 'N')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa) values (2, 'Beta', 'C2', 'F')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, no_cnpj_cpf, tp_pessoa, ct_represent)"
                           " values (3, 'Gama', 'C3', '22222222222', 'F', 'S')"),
        });
        shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    }
    void TearDown() override
    {
        shared::setWorkbookOpener({});
        platform::ui::Script::uninstall();
        DatabaseSuite::TearDown();
    }
    // A workbook of the rows, under the 89 headings when asked.
    QString planilha(const std::vector<LinhaPessoa>& linhas, bool titulos = true, const QString& nome = QStringLiteral("Pessoas.xlsx"))
    {
        const QString caminho = pasta_.filePath(nome);
        platform::workbook::Writer w(caminho);
        platform::workbook::Sheet& s = w.addSheet();
        int r = 0;
        if (titulos) {
            const QStringList& t = imports::TitulosLayoutPessoas();
            for (int c = 0; c < t.size(); ++c)
                s.writeText(0, c, t[c]);
            r = 1;
        }
        for (const LinhaPessoa& l : linhas) {
            for (const auto& [c, v] : l)
                s.writeText(r, c - 1, v);
            ++r;
        }
        w.close();
        return caminho;
    }
    imports::ResultadoQuadro importa(const std::vector<LinhaPessoa>& linhas, imports::BuscaPessoa busca = imports::BuscaPessoa::CnpjCpf,
                                     bool atualizar = false)
    {
        platform::ui::Script::clearShown();
        abertos_.clear();
        return imports::ImportaPlanilhaPessoas(planilha(linhas), imports::OpcoesImportaPessoas{busca, atualizar},
                                               shared::mainConnection().IBDezeridi);
    }
    // The first column of the first row, on a transaction of its own ("" for none, "null").
    static QString valor(const QString& sql)
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        tr.start();
        platform::db::Rows r = platform::db::open(tr, sql);
        if (r.eof())
            return {};
        return r[0].isNull() ? QStringLiteral("null") : r[0].asString().trimmed();
    }
    static QString valor(const char* sql) { return valor(QString::fromUtf8(sql)); }
    static QStringList tipos(const imports::ResultadoQuadro& r)
    {
        QStringList t;
        for (const auto& e : r.entradas)
            t << e.tipo + QStringLiteral(" / ") + e.descricao;
        return t;
    }
    QTemporaryDir pasta_;
    QStringList abertos_;
};
