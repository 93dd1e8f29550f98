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

// The file read back by the bureau's record layout alone: "J" records of
// 387 characters and "F" records of 353, each field cut by its positions
// (counted from 1) and the amounts and dates compared with the rows.
TEST_F(RemessaRecebimento, TheFileReadByItsLayout)
{
    const QString pasta = QDir(testsupport::workFolder(QStringLiteral("remessa-recebimento-leitura"))).filePath(QStringLiteral("TXT"));
    const banking::ResultadoRemessaRecebimento r = banking::GeraRemessaRecebimento(tr(), pasta, hoje(), agora());
    tr().commit();
    QFile f(r.arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> registros = f.readAll().split('\n');
    EXPECT_TRUE(registros.takeLast().isEmpty());
    ASSERT_EQ(registros.size(), 3);
    const auto campo = [](const QByteArray& reg, int de, int ate) { return QString::fromLatin1(reg.mid(de - 1, ate - de + 1)); };
    // Where the document part starts in each kind of record.
    struct Documento {
        QString numero, valor, pago, emissao, vencto, baixa;
    };
    const auto documento = [&campo](const QByteArray& reg, int d) {
        EXPECT_EQ(campo(reg, d + 12, d + 12), QStringLiteral("D"));
        EXPECT_EQ(campo(reg, d + 13, d + 16), QStringLiteral("R$  "));
        return Documento{campo(reg, d, d + 11).trimmed(),
                         QString::number(campo(reg, d + 17, d + 27).toLongLong()) + QLatin1Char(',') + campo(reg, d + 28, d + 29),
                         campo(reg, d + 30, d + 42), campo(reg, d + 43, d + 50), campo(reg, d + 51, d + 58),
                         campo(reg, d + 59, d + 66)};
    };
    for (QByteArray& reg : registros) {
        ASSERT_TRUE(reg.endsWith('\r'));
        reg.chop(1);
    }

    const QByteArray& j = registros[0];
    ASSERT_EQ(j.size(), 387);
    EXPECT_EQ(campo(j, 1, 1), QStringLiteral("J"));
    EXPECT_EQ(campo(j, 2, 15), QStringLiteral("12345678000199"));
    EXPECT_EQ(campo(j, 16, 70).trimmed(), QStringLiteral("CONSTRUCAO AGUA LTDA"));
    EXPECT_EQ(campo(j, 71, 125).trimmed(), QStringLiteral("AGUA"));
    EXPECT_EQ(campo(j, 126, 126), QStringLiteral("C"));
    EXPECT_EQ(campo(j, 197, 226).trimmed(), QStringLiteral("MARINGA"));
    EXPECT_EQ(campo(j, 227, 228), QStringLiteral("PR"));
    EXPECT_EQ(campo(j, 229, 236), QStringLiteral("87000000"));
    EXPECT_EQ(campo(j, 265, 314).trimmed(), QStringLiteral("a@b.com"));
    EXPECT_EQ(campo(j, 315, 320), QStringLiteral("052020"));
    const Documento a = documento(j, 321);
    EXPECT_EQ(a.numero, QStringLiteral("DOC-A"));
    EXPECT_EQ(a.valor, QStringLiteral("1234,50"));
    EXPECT_EQ(a.pago.toLongLong(), 123450);
    EXPECT_EQ(a.emissao, QStringLiteral("15122025"));
    EXPECT_EQ(a.vencto, QStringLiteral("15012026"));
    EXPECT_EQ(a.baixa, QStringLiteral("10012026"));

    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        const QByteArray& p = registros[i];
        ASSERT_EQ(p.size(), 353);
        EXPECT_EQ(campo(p, 1, 1), QStringLiteral("F"));
        EXPECT_EQ(campo(p, 2, 12), QStringLiteral("12345678901"));
        EXPECT_EQ(campo(p, 13, 32).trimmed(), QStringLiteral("1234567"));
        EXPECT_EQ(campo(p, 33, 36).trimmed(), QStringLiteral("SSP"));
        EXPECT_EQ(campo(p, 37, 91).trimmed(), QStringLiteral("JOAO SILVA"));
        EXPECT_EQ(campo(p, 92, 92), QStringLiteral("C"));
        EXPECT_EQ(campo(p, 281, 286).trimmed(), QString());
    }
    const Documento c = documento(registros[1], 287);
    EXPECT_EQ(c.numero, QStringLiteral("DOC-C"));
    EXPECT_EQ(c.valor, QStringLiteral("99,99"));
    EXPECT_EQ(c.pago, QString(13, QLatin1Char('0')));
    EXPECT_EQ(c.emissao, QStringLiteral("01062026"));
    EXPECT_EQ(c.vencto, QStringLiteral("01072026"));
    EXPECT_EQ(c.baixa.trimmed(), QString());
    const Documento e = documento(registros[2], 287);
    EXPECT_EQ(e.numero, QStringLiteral("DOC-E"));
    EXPECT_EQ(e.valor, QStringLiteral("10,00"));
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
