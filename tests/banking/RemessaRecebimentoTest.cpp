#include "banking/UnRemessaRecebimento.h"
#include "support/Referencias.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// Today is 2026-12-16. Person 8901 ("J") with a billing address in city
// 8951, main e-mail, telephone and fax; person 8902 without a type nor an
// address. Receivables: 8911 (8901) issued 366 days ago, paid 1234,50 of
// 1234,50; 8912 issued 367 days ago; 8913 (8902) unpaid; 8914 sent after
// its last change; 8915 changed after it was sent; 8916 a payable.
class RemessaRecebimento : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from CAD_CONTATO_PESSOA where ID_PESSOA in (8901, 8902)"),
            QStringLiteral("delete from CAD_END_PESSOA where ID_PESSOA in (8901, 8902)"),
            QStringLiteral("delete from CAD_PESSOA where ID_PESSOA in (8901, 8902)"),
            QStringLiteral("delete from TAB_CIDADE where ID_CIDADE = 8951"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (8951, 'MARINGÁ', 'PR')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, DT_CADASTRO) values"
                           " (8901, 'CONSTRUÇÃO ÁGUA LTDA', 'AGUA', 'J', '12345678000199', '2020-05-10')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, NO_IE_RG, DS_EMISSOR_RG) values"
                           " (8902, 'JOÃO' || ascii_char(9) || 'SILVA', 'JOAO', '12345678901', '1234567', 'SSP')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " DS_COMPLEMENTO, ST_COBRANCA) values (8961, 8901, '87000000', 8951, ' RUA DAS FLORES ', '10', 'SALA 2', 'S')"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_PRINCIPAL)"
                           " values (8971, 8901, 'COMPRAS', 'a@b.com', 'S')"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL)"
                           " values (8972, 8901, 'FONE', '(44) 3030-4040', 'S')"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FAX_PRINCIPAL)"
                           " values (8973, 8901, 'FAX', '044 99876-5432', 'S')"),
            fin(8911, 8901, 2, "2025-12-15", "2026-01-15", "DOC-A", "1234.50", "'2026-01-10'", "1234.50", "null", "null"),
            fin(8912, 8901, 2, "2025-12-14", "2026-01-15", "DOC-B", "1.00", "null", "null", "null", "null"),
            fin(8913, 8902, 2, "2026-06-01", "2026-07-01", "DOC-C", "99.99", "null", "null", "null", "null"),
            fin(8914, 8902, 2, "2026-02-01", "2026-03-01", "DOC-D", "5.00", "null", "null", "'2026-02-01 10:00'", "'2026-02-02 10:00'"),
            fin(8915, 8902, 2, "2026-03-01", "2026-04-01", "DOC-E", "10.00", "null", "null", "'2026-03-05 10:00'", "'2026-03-02 10:00'"),
            fin(8916, 8902, 1, "2026-03-01", "2026-04-01", "DOC-F", "10.00", "null", "null", "null", "null"),
        });
        shared::mainConnection().IBTransaction.commit();
    }

    static QString fin(int id, int pessoa, int tipo, const char* emissao, const char* vencto, const char* doc, const char* valor,
                       const char* baixa, const char* valorBaixa, const char* log, const char* remessa)
    {
        return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                              " DT_EMISSAO, DT_VENCTO, NO_DOCUMENTO, VL_DOCUMENTO, DT_BAIXA, VL_BAIXA, DH_LOG, DH_REMESSA_EQUIFAX,"
                              " ID_SITUACAO_COBRANCA) values (%1, %2, 1, 1, %3, '%4', '%5', '%6', %7, %8, %9, %10, %11, 0)")
            .arg(id)
            .arg(pessoa)
            .arg(tipo)
            .arg(QLatin1String(emissao), QLatin1String(vencto), QLatin1String(doc), QLatin1String(valor), QLatin1String(baixa),
                 QLatin1String(valorBaixa), QLatin1String(log), QLatin1String(remessa));
    }

    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    static QDate hoje() { return QDate(2026, 12, 16); }
    static QDateTime agora() { return QDateTime(hoje(), QTime(15, 30)); }
    static QString marcados()
    {
        return testsupport::readValue(QStringLiteral("select list(id_financeiro, ',') from (select id_financeiro from mov_financeiro"
                                                     " where dh_remessa_equifax = '2026-12-16 15:30' order by id_financeiro)"));
    }
};

TEST_F(RemessaRecebimento, FileAsTheLayoutAndMarks)
{
    const QString pasta = QDir(testsupport::workFolder(QStringLiteral("remessa-recebimento"))).filePath(QStringLiteral("TXT"));
    QDir(pasta).removeRecursively();
    const banking::ResultadoRemessaRecebimento r = banking::GeraRemessaRecebimento(tr(), pasta, hoje(), agora());
    tr().commit();
    EXPECT_EQ(r.registros, 3);
    EXPECT_EQ(r.arquivo, QDir(pasta).filePath(QStringLiteral("Equifax.txt")));
    QFile gerado(r.arquivo), golden(testsupport::caminhoFonte("/tests/fixtures/banking/equifax/Equifax.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << "golden file missing";
    ASSERT_TRUE(gerado.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(gerado.readAll()), QString::fromLatin1(golden.readAll()));
    EXPECT_EQ(QFile::permissions(r.arquivo) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
    EXPECT_EQ(marcados(), QStringLiteral("8911,8913,8915"));

    // Unchanged: nothing to send; a change brings the row back alone.
    Script::clearShown();
    EXPECT_THROW(banking::GeraRemessaRecebimento(tr(), pasta, hoje(), agora().addSecs(60)), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Não Existem Registro para atualização."));
    tr().rollback();
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set DH_LOG = '2026-12-16 16:00' where ID_FINANCEIRO = 8913")});
    tr().commit();
    EXPECT_EQ(banking::GeraRemessaRecebimento(tr(), pasta, hoje(), agora().addSecs(7200)).registros, 1);
    tr().commit();
}

TEST_F(RemessaRecebimento, AFolderThatCannotBeMadeMarksNothing)
{
    const QString base = testsupport::workFolder(QStringLiteral("remessa-recebimento-falha"));
    const QString estorvo = QDir(base).filePath(QStringLiteral("TXT"));
    QDir(estorvo).removeRecursively();
    {
        QFile f(estorvo);  // a file where the folder should be
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_THROW(banking::GeraRemessaRecebimento(tr(), estorvo, hoje(), agora()), std::runtime_error);
    tr().rollback();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_financeiro where dh_remessa_equifax is not null")),
              QStringLiteral("2"));  // 8914 and 8915, as they were
    QFile::remove(estorvo);
}

TEST_F(RemessaRecebimento, TelephoneSplit)
{
    const std::pair<const char*, const char*> casos[] = {
        {"(44) 3030-4040", "00440030304040"},
        {"044 99876-5432", "00440998765432"},
        {"3030-4040", "00000030304040"},
        {"", "00000000000000"},
    };
    for (const auto& [fone, esperado] : casos)
        EXPECT_EQ(banking::FoneRecebimento(QLatin1String(fone)), QLatin1String(esperado)) << fone;
}

}  // namespace
