#pragma once

#include "finance/forms/UnCadastroFinanceiroBase.h"
#include "platform/db/DataSet.h"

class QLineEdit;

// "Finalidades do DOC" and "Finalidades da TED": the purposes the people
// register assigns, shown with their bank codes. The list is the bank's;
// the toolbar offers no insertion, saving, deletion or cancelling here.
class TfrmCadastroFinalidade : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    TfrmCadastroFinalidade(QWidget* parent, bool ted);

    QLineEdit* DBEdit1 = nullptr;  // code
    QLineEdit* DBEdit2 = nullptr;  // description

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    platform::db::DataSet dados_;
};
